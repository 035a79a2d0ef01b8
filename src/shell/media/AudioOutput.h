#pragma once

// Whether the machine has a sound output. The media code creates no player while there is
// none (headless runs); the music and effect records then keep their state without sound.
// It also selects the GStreamer media backend before the first player is made.
class AudioOutput
{
public:
    AudioOutput() = delete;
    static bool available();
    // Tests: pretend there is (true) or is not (false) an output, or ask the system (reset).
    static void forceAvailable(bool available);
    static void resetForced();
};
