#pragma once

#include <QString>

// The scenario's thumb map movie: the whole map in small, one marker per city named by its
// CityID, and in its part `MainCity` one overlay per city (CityID + "a") with a frame per
// influence. Windows load it into a holder they emptied first and tint markers with an
// influence's colour.
class ThumbMapMovie
{
public:
    ThumbMapMovie() = delete;
    // The movie of the running scenario as a file to load ("" when the scenario has none).
    static QString file();
    // An influence colour as the scenario gives it: decimal, or hexadecimal with 0x; only a
    // leading number counts, and a text that does not begin with one is 0 (black).
    static quint32 colourOf(const QString &text);
};
