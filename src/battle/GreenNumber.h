#pragma once

#include "BattleDigit.h"

// A green digit of a floating number, for gains: hit points healed and morale given.
class GreenNumber : public BattleDigit
{
    Q_OBJECT
public:
    GreenNumber(QQuickItem *container, int digit, int x, int y);
};
