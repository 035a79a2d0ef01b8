/*
 * Supplies the army group window with sorted group IDs and with the figures of one row at a time.
 * A row is read by ID when it is asked for, so it shows the group's present state.
 */
#include "ArmyGroupList.h"

#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"

#include <algorithm>

QStringList ArmyGroupList::groupIds(const QString &cityId)
{
    QStringList out;
    const City city = GlobalConstant::getCity(cityId);
    const Influence owner = city ? city.nInfluence() : Influence();
    if (!owner)
        return out;
    for (const ArmyGroup &g : owner.getInfluenceArmyGroup())
        out.append(g.GroupID());
    std::stable_sort(out.begin(), out.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

int ArmyGroupList::typeFrame(int armyMode)
{
    // Any mode other than 1 and 2 falls to frame 1, and modes 1 and 2 map crosswise to frames 3
    // and 2.
    return armyMode == 1 ? 3 : armyMode == 2 ? 2 : 1;
}

ArmyGroupList::Row ArmyGroupList::rowOf(const QString &groupId)
{
    Row r;
    const ArmyGroup g = GlobalConstant::getArmyGroup(groupId);
    if (!g)
        return r;
    r.groupId = groupId;
    r.groupName = g.Name();
    r.count = QString::number(g.getArmy2Group().size()) + QStringLiteral("·") + QString::number(g.getMaxArmy());
    r.typeFrame = typeFrame(g.ArmyMode());
    // Without a leader the row keeps an empty leaderId and level frame 1, whatever the group's
    // level.
    if (const Hero h = g.Leader()) {
        r.leaderId = h.HeroID();
        r.heroName = h.FullName2();
        r.levelFrame = g.getArmyGroupLevel() + 1;
    }
    return r;
}
