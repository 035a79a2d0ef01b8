#pragma once

#include <cstdint>

// Deterministic value noise and fractal sums over it; the same seed gives the same values
// on every machine (integer hashing, no library random source).
class Noise
{
public:
    explicit Noise(uint32_t seed = 1) : m_seed(seed) {}

    // Smooth noise in [-1, 1] at (x, y), features about one unit apart.
    double value(double x, double y) const;
    // Sum of octaves: frequency doubles and amplitude halves per octave; result in about [-1, 1].
    double fbm(double x, double y, int octaves) const;
    // Ridged fractal in [0, 1]: sharp crests where the noise crosses zero.
    double ridged(double x, double y, int octaves) const;

    // Uniform [0, 1) from integer coordinates and the seed.
    static double hash01(uint32_t seed, int32_t x, int32_t y);
    static uint32_t hash(uint32_t seed, int32_t x, int32_t y);

private:
    uint32_t m_seed;
};
