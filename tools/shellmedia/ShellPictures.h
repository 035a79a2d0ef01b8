#pragma once

#include <QString>

// The shell's pictures, drawn with QPainter: the maker's logo, the notice picture, the
// steward's portrait and the title screen's cover art (landscape and portrait).
class ShellPictures
{
public:
    static bool renderAll(const QString &imagesDir, const QString &fontFamily);
};
