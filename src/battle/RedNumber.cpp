/*
 * Hands everything to BattleDigit and adds only the red colour.
 */
#include "RedNumber.h"

RedNumber::RedNumber(QQuickItem *container, int digit, int x, int y)
    : BattleDigit(container, digit, x, y, QColor(0xff, 0x4a, 0x3a))
{
}
