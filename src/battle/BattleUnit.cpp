/*
 * Derives a unit's mobility and head count from its current fields; nothing is cached.
 */
#include "BattleUnit.h"

#include "BattleRules.h"

#include <algorithm>
#include <cmath>

bool BattleUnit::isFixed() const
{
    return BattleRules::isMoveEnabled(army_style_type);
}

double BattleUnit::heads() const
{
    if (blood <= 0)
        return 0;
    return std::ceil(blood / std::max(1.0, single_blood));
}
