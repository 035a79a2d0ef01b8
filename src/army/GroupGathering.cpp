/*
 * Plans and orders the gathering of one group's armies in a target city. The constructor does the
 * planning: it lists the armies that are not out, finds a route for each and turns its length into
 * days. The routes stay in m_paths, where doAction() picks them up again to write one order per
 * source city. checkCondition() and refusal() only read that plan.
 */
#include "GroupGathering.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "MoveChoice.h"

#include <algorithm>

GroupGathering::GroupGathering(const QString &targetCityId, const QString &groupId)
    : m_target(targetCityId), m_groupId(groupId)
{
    const ArmyGroup group = GlobalConstant::getArmyGroup(groupId);
    // An unknown group leaves mode -1, no entries and an unfit target, so nothing can be moved.
    if (!group)
        return;
    m_mode = group.ArmyMode();
    m_groupName = group.Name();
    const City target = GlobalConstant::getCity(targetCityId);
    // Must be settled, like the mode, before the days are worked out below, because getPath2Army()
    // depends on both.
    m_targetFit = target && target.InfluenceID() == group.InfluenceID() && MoveChoice::canHold(targetCityId, m_mode);
    for (const Army &a : group.getArmy2Group()) {
        if (a.isOut() != 0)
            continue;
        m_entries.append({a.ArmyID(), a.Name(), int(a.getArmyMedal().size()), 0});
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.id.compare(b.id, Qt::CaseInsensitive) < 0; });
    // The path counts its starting city, so 4 cities make 3 days. An empty path would give -1 and
    // is raised to 0, the mark for an army that does not move.
    for (Entry &e : m_entries)
        e.days = std::max(0, int(getPath2Army(e.id).size()) - 1);
}

QVariantList GroupGathering::getPath2Army(const QString &armyId)
{
    const Army army = GlobalConstant::getArmy(armyId);
    const City source = army ? GlobalConstant::getCity(army.Position()) : City();
    if (!m_targetFit || !source || source.CityID() == m_target)
        return {};
    const auto cached = m_paths.constFind(source.CityID());
    if (cached != m_paths.constEnd())
        return cached.value();
    const QVariantList path =
        MoveChoice::routePath(source.CityID(), m_target, GlobalConstant::getCity(m_target).InfluenceID(), m_mode);
    // Only found routes are kept; a city without a route is searched again on the next call.
    if (!path.isEmpty())
        m_paths.insert(source.CityID(), path);
    return path;
}

bool GroupGathering::checkCondition() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &e) { return e.days > 0; });
}

QString GroupGathering::refusal() const
{
    if (checkCondition())
        return QString();
    const City target = GlobalConstant::getCity(m_target);
    const ArmyGroup group = GlobalConstant::getArmyGroup(m_groupId);
    // The holding reason is given only for a target of the group's own owner; otherwise the
    // general message applies.
    if (target && group && target.InfluenceID() == group.InfluenceID())
        if (const QString hold = MoveChoice::holdRefusal(m_target, m_mode); !hold.isEmpty())
            return hold;
    return QStringLiteral("暂无转移的军队。");
}

int GroupGathering::doAction()
{
    if (m_done)
        return 0;
    // Set before any order is written, so a run that stores nothing is not repeated either.
    m_done = true;
    QStringList cities;
    QHash<QString, QStringList> armies;
    for (const Entry &e : std::as_const(m_entries)) {
        const Army a = GlobalConstant::getArmy(e.id);
        if (e.days <= 0 || !a || a.Position().isEmpty())
            continue;
        const QString from = a.Position();
        // The hash has no fixed order, so the list remembers the cities as they first appear. Two
        // armies in one city and a third in another make two orders.
        if (!armies.contains(from))
            cities.append(from);
        armies[from].append(e.id);
    }
    const QString influence = GlobalConstant::getCity(m_target).InfluenceID();
    int stored = 0;
    for (const QString &from : std::as_const(cities)) {
        // An order counts only when writeOrder() answers something other than empty.
        if (!MoveChoice::writeOrder(m_mode, m_paths.value(from), armies.value(from), m_target, from, influence).isEmpty())
            ++stored;
    }
    return stored;
}
