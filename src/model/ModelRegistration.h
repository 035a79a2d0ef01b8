#pragma once

// Installs what the model offers the hub: the speaker of the message windows (a hero's
// portrait and full name, else those of the player influence's leader). Called once at
// start-up, before any message window is shown.
class ModelRegistration
{
public:
    static void install();
};
