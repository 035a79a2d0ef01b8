/*
 * Hashes lattice points to pseudo-random numbers, blends them into smooth noise and sums that over
 * octaves; nothing is stored but the seed, so calls are independent of each other.
 */
#include "Noise.h"

#include <cmath>

uint32_t Noise::hash(uint32_t seed, int32_t x, int32_t y)
{
    uint32_t h = seed * 0x9E3779B1u;
    h ^= uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return h;
}

double Noise::hash01(uint32_t seed, int32_t x, int32_t y)
{
    // Keeps the upper 24 bits, so the largest result is just below 1.
    return (hash(seed, x, y) >> 8) / double(1u << 24);
}

double Noise::value(double x, double y) const
{
    // floor, unlike a plain cast, also rounds down below zero, so cells stay continuous across the
    // origin.
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = int32_t(fx), iy = int32_t(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep flattens the blend at lattice points, hiding creases between cells.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash01(m_seed, ix, iy), b = hash01(m_seed, ix + 1, iy);
    const double c = hash01(m_seed, ix, iy + 1), d = hash01(m_seed, ix + 1, iy + 1);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return (top + (bottom - top) * ty) * 2.0 - 1.0;
}

double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(m_seed + 101u * uint32_t(i)).value(x, y);
        norm += amp;
        // The uneven factor and the shift keep the octaves' lattices from lining up.
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 9.7;
        amp *= 0.5;
    }
    return norm > 0 ? sum / norm : 0;
}

double Noise::ridged(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        const double n = 1.0 - std::fabs(Noise(m_seed + 211u * uint32_t(i)).value(x, y));
        sum += amp * n * n;
        norm += amp;
        x = x * 2.1 + 5.3;
        y = y * 2.1 + 3.9;
        amp *= 0.5;
    }
    return norm > 0 ? sum / norm : 0;
}
