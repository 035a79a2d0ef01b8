#pragma once

// Installs the game flow into the shell: the splash sequence as the opening of the game
// (GlobalConstant::onStartSplash) and the title screen at its end. Call once at start-up,
// before the game starts.
class FlowRegistration
{
public:
    FlowRegistration() = delete;
    static void install();
};
