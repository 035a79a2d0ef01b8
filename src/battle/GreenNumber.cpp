/*
 * Hands everything to BattleDigit and adds only the green colour.
 */
#include "GreenNumber.h"

GreenNumber::GreenNumber(QQuickItem *container, int digit, int x, int y)
    : BattleDigit(container, digit, x, y, QColor(0x5c, 0xe0, 0x6a))
{
}
