#pragma once

// Installs the army screens in the window registry: the group list, the founding, the three
// raising windows, the three detail windows, the medal card and the two move windows.
// Called once at start-up.
class ArmyRegistration
{
public:
    static void install();
};
