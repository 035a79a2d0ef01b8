/*
 * Turns slot numbers into skin part names and model angles; slot 7 of the player is
 * "player_item23".
 */
#include "BattleSlots.h"

QString BattleSlots::name(bool player, int slot)
{
    const QString side = player ? QStringLiteral("player_") : QStringLiteral("enermy_");
    if (isItem(slot))
        return side + QStringLiteral("item%1%2").arg(row(slot)).arg(column(slot));
    if (isTrap(slot))
        return side + QStringLiteral("trap%1").arg(trapNumber(slot));
    return side + QStringLiteral("headquarters");
}

// Traps 7-12 face opposite to their own side's item slots; the other traps ignore the side.
double BattleSlots::facing(bool player, int slot)
{
    if (isTrap(slot)) {
        const int g = trapGroup(trapNumber(slot));
        if (g == 3)
            return player ? -90 : 90;
        return g == 2 ? 0 : 180;
    }
    return player ? 90 : -90;
}
