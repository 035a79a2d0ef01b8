/*
 * Works out what an attack from nAttack on nTarget can draw on and turns the choice into an "R2"
 * action. The constructor searches the route once, then refresh() derives the counters and
 * commanders from the story's current rows. setHero() may change the chosen commander, and
 * addAttackOrder() checks the state before it stores the order built by getAttackOrder(). A later
 * refresh() rebuilds the counts and the choice but keeps the route.
 */
#include "WarInformation.h"

#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "MapLine.h"
#include "StoryInfo.h"

#include <algorithm>

const QString WarInformation::TEXT_NO_HERO = QStringLiteral("请选择主帅。");
const QString WarInformation::TEXT_NO_ROUTE = QStringLiteral("两地道路不通或路程太远。");
const QString WarInformation::TEXT_DEPARTED = QStringLiteral("军队马上出发。");
const QString WarInformation::TEXT_FAILED = QStringLiteral("军令未能下达，军队留在原地。");

namespace {
// The position in this list is the counter index, so the order must match the sea counters: "S5"
// is index 0 (ship1) and "S11" is index 4 (ship5).
const QStringList SEA_TYPES = {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S7"), QStringLiteral("S8"),
                               QStringLiteral("S11")};
} // namespace

const WarInformation::Kind &WarInformation::kindOf(int mode)
{
    // Both kinds are static because each WarInformation keeps a pointer to one of them for its
    // whole life.
    static const Kind land{0,
                           0,
                           1,
                           QStringLiteral("陆战"),
                           QStringLiteral("swfs/win/landwarinfo"),
                           {QStringLiteral("soldier1"), QStringLiteral("cannon1"), QStringLiteral("tank1"),
                            QStringLiteral("amor1")},
                           {QStringLiteral("soldier2"), QStringLiteral("cannon2"), QStringLiteral("tank2"),
                            QStringLiteral("amor2")}};
    static const Kind sea{1,
                          1,
                          2,
                          QStringLiteral("海战"),
                          QStringLiteral("swfs/win/navywarinfo"),
                          {QStringLiteral("ship1"), QStringLiteral("ship2"), QStringLiteral("ship3"),
                           QStringLiteral("ship4"), QStringLiteral("ship5")},
                          {QStringLiteral("reinforce_ship1"), QStringLiteral("reinforce_ship2"),
                           QStringLiteral("reinforce_ship3"), QStringLiteral("reinforce_ship4"),
                           QStringLiteral("reinforce_ship5")}};
    // Any mode other than SEA gives the land kind.
    return mode == SEA ? sea : land;
}

WarInformation::WarInformation(const QString &attackCityId, const QString &targetCityId, int mode)
    : nAttack(attackCityId), nTarget(targetCityId), m_kind(&kindOf(mode))
{
    // Only the best route is used: the search is asked for that one.
    if (MainGameBase *map = GlobalConstant::myMainGame)
        arrPath = map->getMapLine(nAttack, nTarget, QString(), m_kind->routeMode, 4, 1);
    else
        arrPath = MapLine::getMapLine(nAttack, nTarget, QString(), m_kind->routeMode, 4, 1);
    refresh();
}

// Sea armies are matched by type, where indexOf gives -1 for a type outside the list. Land armies
// carry a number from 1 to 4 in extra content 9: 3 becomes index 2, the "tank1" counter. Callers
// must test for -1 before indexing.
int WarInformation::counterOf(const Army &army) const
{
    if (m_kind->mode == SEA)
        return int(SEA_TYPES.indexOf(army.getArmyTypeID2Style()));
    const int k = int(army.getExtraContent(9).toDouble());
    return k >= 1 && k <= 4 ? k - 1 : -1;
}

void WarInformation::refresh()
{
    // Everything is reset before the early return below, so with no story or an unknown city the
    // lists still have their full size, filled with zeros, and no commander is chosen.
    attackCounts = QList<int>(m_kind->attackCounters.size(), 0);
    reinforceCounts = QList<int>(m_kind->reinforceCounters.size(), 0);
    reinforceDays = 0;
    bombers = 0;
    fighters = 0;
    arrHero.clear();
    nHero.clear();
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    const City attack = GlobalConstant::getCity(nAttack);
    const City target = GlobalConstant::getCity(nTarget);
    if (!story || !target || !attack)
        return;
    const QString influence = attack.InfluenceID();

    // The attacking influence's other cities next to the target, with their line's days.
    QHash<QString, int> reinforceCities;
    for (const RowRecordPtr &line : story->getCity2Taffic(nTarget, 0)) {
        // The target may stand at either end of a line, so the other end is the neighbour.
        const QString c1 = line->text(QStringLiteral("City1"));
        const QString other = c1 == nTarget ? line->text(QStringLiteral("City2")) : c1;
        const City c = GlobalConstant::getCity(other);
        // The attacking city is left out here because its armies go into attackCounts.
        if (c && c.InfluenceID() == influence && other != nAttack)
            reinforceCities.insert(other, int(line->number(QStringLiteral("Value"))));
    }
    // Heroes who already lead an attack, of any influence.
    QStringList busy;
    for (const RowRecordPtr &r : story->getAction2Style(QStringLiteral("R2")))
        busy.append(Action(r).ExtraContent().value(QStringLiteral("hero")).toString());

    QList<Hero> heroes;
    for (const RowRecordPtr &row : story->getAllArmy()) {
        const Army army(row);
        if (army.isOut() != 0)
            continue;
        const ArmyGroup group = army.nArmyGroup();
        // An empty influence must match nothing; otherwise groups without an influence would count
        // as the attacker's own.
        if (!group || group.InfluenceID() != influence || influence.isEmpty())
            continue;
        const QString position = army.Position();
        if (group.ArmyMode() == m_kind->armyMode) {
            const int counter = counterOf(army);
            if (position == nAttack) {
                // Several armies can share one group and so one leader; the search by HeroID
                // offers that hero once. The leader is offered even if the army's own type has no
                // counter.
                const Hero leader = group.Leader();
                if (leader && !busy.contains(leader.HeroID())
                    && std::none_of(heroes.cbegin(), heroes.cend(),
                                    [&](const Hero &h) { return h.HeroID() == leader.HeroID(); }))
                    heroes.append(leader);
                if (counter >= 0)
                    ++attackCounts[counter];
            } else if (reinforceCities.contains(position)) {
                if (counter >= 0)
                    ++reinforceCounts[counter];
                const int days = reinforceCities.value(position);
                // 0 means no reinforcing army has been met yet, so the first one sets the value
                // and later ones can only lower it: 5 and then 3 gives 3. Only neighbours that
                // hold an army of the right mode take part.
                reinforceDays = reinforceDays == 0 ? days : std::min(reinforceDays, days);
            }
        } else if (group.ArmyMode() == 2 && !position.isEmpty()) {
            const QString type = army.getArmyTypeID2Style();
            if (type == QLatin1String("S12"))
                ++bombers;
            else if (type == QLatin1String("S13"))
                ++fighters;
        }
    }
    // The stable sort keeps commanders with equal Control in the order in which their armies were
    // met.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const Hero &a, const Hero &b) { return a.Control() > b.Control(); });
    for (const Hero &h : heroes)
        arrHero.append(QVariantMap{{QStringLiteral("name"), h.FullName()}, {QStringLiteral("id"), h.HeroID()}});
    // This replaces any earlier pick made through setHero().
    if (!heroes.isEmpty())
        nHero = heroes.first().HeroID();
}

bool WarInformation::setHero(const QString &heroId)
{
    // Only heroes on offer are accepted, which keeps out busy leaders and those stationed
    // elsewhere.
    for (const QVariant &v : arrHero) {
        if (v.toMap().value(QStringLiteral("id")).toString() == heroId) {
            nHero = heroId;
            return true;
        }
    }
    return false;
}

QVariantMap WarInformation::getAttackOrder() const
{
    // Without a route, value(0) yields an empty map and the path is empty.
    const QVariantList path = arrPath.value(0).toMap().value(QStringLiteral("path")).toList();
    // The path includes its starting point, so 4 entries make 3 days. The minimum of 1 also covers
    // an empty or single-entry path.
    const int days = std::max(1, int(path.size()) - 1);
    QVariantMap content;
    content.insert(QStringLiteral("mode"), m_kind->mode);
    content.insert(QStringLiteral("hero"), nHero);
    content.insert(QStringLiteral("path"), path);
    content.insert(QStringLiteral("target_city"), nTarget);
    content.insert(QStringLiteral("from_city"), nAttack);
    const City attack = GlobalConstant::getCity(nAttack);
    if (const Influence owner = attack.nInfluence())
        content.insert(QStringLiteral("influence"), owner.InfluenceID());
    content.insert(QStringLiteral("days"), days);
    const QVariantMap whole{{QStringLiteral("Style"), QStringLiteral("R2")},
                            {QStringLiteral("Days"), days},
                            {QStringLiteral("ExtraContent"), content}};
    QVariantMap order = whole;
    // Content is the JSON of the record as it was before this insert, so it does not contain
    // itself.
    order.insert(QStringLiteral("Content"), GlobalConstant::encodeJSON(whole));
    return order;
}

WarInformation::Result WarInformation::addAttackOrder(QString *actionId) const
{
    // All checks come before addAction(), so a refused order leaves nothing stored. The hero is
    // looked up again because the choice may be older than the current data.
    if (nHero.isEmpty() || !GlobalConstant::getHero(nHero))
        return Result::NoHero;
    if (arrPath.isEmpty())
        return Result::NoRoute;
    if (!GlobalConstant::getCity(nAttack) || !GlobalConstant::getCity(nTarget))
        return Result::NoCity;
    Action order = Action::fromRecord(getAttackOrder());
    if (!order.addAction())
        return Result::Failed;
    // The ID is written only once the order is stored; on every other result the caller's string
    // stays untouched.
    if (actionId)
        *actionId = order.ActionID();
    // The story keeps its own copy of the row: the model walks the stored one.
    if (const Action stored = GlobalConstant::getAction(order.ActionID())) {
        if (MainGameBase *map = GlobalConstant::myMainGame)
            map->addMapModel(stored);
    }
    return Result::Added;
}
