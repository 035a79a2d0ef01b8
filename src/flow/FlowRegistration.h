#pragma once

// Installs the game flow into the shell: the splash sequence as the opening of the game
// (GlobalConstant::onStartSplash), the title screen at its end, and every window of the
// flow in the window registry (the scenario list and statement, the influence choice and
// preview, the load and save windows, the in-game menu, the help pages, both settings
// windows). Call once at start-up, before the game starts.
class FlowRegistration
{
public:
    FlowRegistration() = delete;
    static void install();
};
