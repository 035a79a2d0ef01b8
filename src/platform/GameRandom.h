#pragma once

#include <QtGlobal>

// The one source of random numbers. The game seeds it from the time at start-up;
// tests seed it with a fixed number so every draw is reproducible.
class GameRandom
{
public:
    static void seed(quint64 value);
    // Uniform in [0, 1).
    static double next();
};
