#pragma once

#include <QString>

class City;

// How the city windows write a city's figures: whole values as plain decimal digits (no
// grouping, no unit, no exponent), the three deal values, the tax hand-over flag.
class CityFigures
{
public:
    CityFigures() = delete;
    // The whole part of the value as plain digits: 99999999999 stays "99999999999", -0 is "0".
    static QString plain(double value);
    // Agriculture, industry and commerce joined by "·".
    static QString property(const City &city);
    // The automatic tax hand-over: on while the stored flag is above 0.
    static bool isAutoTax(const City &city);
    // How much of an amount the treasury takes: all of it when it fits under the cap, else
    // the whole units that still fit.
    static double roomFor(double treasury, double amount);
};
