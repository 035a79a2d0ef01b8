#pragma once

#include <QString>

// The shell's sounds, synthesized: the button sound and the battle effects as WAV files in
// sound/effects/, and the looping music tracks encoded to MP3 in sound/bgmusic/.
class ShellSounds
{
public:
    static bool makeAll(const QString &soundDir, const QString &lame);
};
