#pragma once

#include <QString>
#include <QStringList>

// The rules of the hero card that need no screen: the order of its heroes, stepping through
// them, the frames of the troop-kind gauges and what the five skill slots carry.
class HeroCard
{
public:
    // One skill slot: the skill shown (empty for none) and what a tap carries: the skill,
    // "" (the add marker), or nothing (a null text: the slot does not react).
    struct Slot
    {
        QString skill;
        QString carried;
    };

    HeroCard() = delete;

    // Hero IDs ordered by Control, highest first; ties keep the given order.
    static QStringList ordered(const QStringList &heroIds);
    // The position after stepping by delta (-1 previous, +1 next), wrapping at both ends.
    static int step(int index, int delta, int count);
    // The frame (1 ... 5) of gauge k (2 to 7: soldier, cannon, tank, armor, navy, air) for a
    // level: level + 1 on the four land gauges, the level itself on navy and air.
    static int gaugeFrame(int index, double level);
    // The five slots of a hero's skills on a card of the player's influence or not.
    static QList<Slot> skillSlots(const QStringList &skills, bool playerCard);
};
