/*
 * Resolves a group's leader, influence and armies from the IDs in its row at each call, so the
 * answers follow the current story. Limits and level come from the leading hero and depend on the
 * group's mode; without a leader both are 0.
 */
#include "ArmyGroup.h"

#include "Army.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

Hero ArmyGroup::Leader() const
{
    return m_row ? GlobalConstant::getHero(LeaderID()) : Hero();
}

Influence ArmyGroup::nInfluence() const
{
    return m_row ? GlobalConstant::getInfluence(InfluenceID()) : Influence();
}

int ArmyGroup::getMaxArmy() const
{
    const Hero h = Leader();
    return h ? h.getMaxArmy(ArmyMode()) : 0;
}

QList<Army> ArmyGroup::getArmy2Group() const
{
    QList<Army> out;
    if (!m_row || !GlobalConstant::dataStoryInfo)
        return out;
    const QString id = GroupID();
    // A group not yet added has no ID, and armies without a group must not be taken for its
    // members.
    if (id.isEmpty())
        return out;
    const QList<RowRecordPtr> rows = GlobalConstant::dataStoryInfo->getArmy2Group(id);
    out.reserve(rows.size());
    for (const RowRecordPtr &r : rows)
        out.append(Army(r));
    return out;
}

int ArmyGroup::getArmyGroupLevel() const
{
    const Hero h = Leader();
    if (!h)
        return 0;
    switch (ArmyMode()) {
    case 0: return int(h.getExtraContent(2).toDouble());
    case 1: return int(h.getExtraContent(6).toDouble());
    case 2: return int(h.getExtraContent(7).toDouble());
    default: return 0;
    }
}

bool ArmyGroup::addArmyGroup()
{
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!m_row || !story || !story->table(QStringLiteral("army_group")))
        return false;
    // Influence and leader go into the new ID, so they should be set first.
    if (GroupID().isEmpty())
        setGroupID(story->makeRowID(QStringLiteral("AG"), InfluenceID() + LeaderID(), QStringLiteral("army_group")));
    return story->addArmyGroup(m_row);
}
