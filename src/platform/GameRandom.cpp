#include "GameRandom.h"

#include <random>

namespace {
std::mt19937_64 &engine()
{
    static std::mt19937_64 e(0x6b656c76616e6f72ULL);
    return e;
}
}

void GameRandom::seed(quint64 value)
{
    engine().seed(value);
}

double GameRandom::next()
{
    // 53 random bits give every double in [0, 1) on a regular grid.
    return double(engine()() >> 11) * (1.0 / 9007199254740992.0);
}
