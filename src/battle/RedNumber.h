#pragma once

#include "BattleDigit.h"

// A red digit of a floating number, for losses: hit points and morale taken.
class RedNumber : public BattleDigit
{
    Q_OBJECT
public:
    RedNumber(QQuickItem *container, int digit, int x, int y);
};
