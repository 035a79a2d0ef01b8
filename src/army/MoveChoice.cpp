/*
 * Turns row taps, filters and a picked city into one stored move order, and hands refusals back as
 * text. The constructor takes a snapshot of the city's army IDs, and later steps look each ID up
 * again, so an army that has gone since is noticed. check() has to succeed before write(), because
 * it sets the m_mode and m_path that write() stores without testing them again. The static
 * functions carry the rules on kinds, cities, routes and storing, and touch no member.
 */
#include "MoveChoice.h"

#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "MapLine.h"

#include <algorithm>

// A city that is missing or has no owner leaves the lists empty; toggle() then answers false for
// each index.
MoveChoice::MoveChoice(const QString &cityId) : m_cityId(cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    if (!city || !city.nInfluence())
        return;
    // The sets only keep the filter items unique. The items stand in the order getCityArmy() first
    // yields them, not in the sorted order of m_armies.
    QSet<QString> groups;
    QSet<int> modes;
    for (const Army &a : city.getCityArmy()) {
        m_armies.append(a.ArmyID());
        // An army without a group stays in the list and can be tapped, but adds no filter item.
        const ArmyGroup g = a.nArmyGroup();
        if (!g)
            continue;
        if (!groups.contains(g.GroupID())) {
            groups.insert(g.GroupID());
            m_groups.append(QVariantMap{{QStringLiteral("id"), g.GroupID()}, {QStringLiteral("name"), g.Name()}});
        }
        const int mode = g.ArmyMode();
        // The range test protects the index into names, which has three entries. A group of
        // another mode still gets its group item.
        if (!modes.contains(mode) && mode >= 0 && mode <= 2) {
            modes.insert(mode);
            static const char *names[] = {"陆军", "海军", "空军"};
            m_modes.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(names[mode])},
                                       {QStringLiteral("order"), mode}});
        }
    }
    // This is text order, so "A10" comes before "A9". toggle() takes indexes into this sorted
    // list.
    std::stable_sort(m_armies.begin(), m_armies.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// Armies that are gone or have no group are skipped, so the set can be empty while m_chosen is
// not.
QSet<int> MoveChoice::kinds() const
{
    QSet<int> out;
    for (const QString &id : m_chosen) {
        const Army a = GlobalConstant::getArmy(id);
        const ArmyGroup g = a ? a.nArmyGroup() : ArmyGroup();
        if (g)
            out.insert(g.ArmyMode());
    }
    return out;
}

bool MoveChoice::toggle(int index)
{
    // value() gives an empty string for an index out of range, which ends the tap without a
    // change.
    const QString id = m_armies.value(index);
    if (id.isEmpty())
        return false;
    const bool now = !m_chosen.contains(id);
    if (now)
        m_chosen.append(id);
    else
        m_chosen.removeAll(id);
    // With one land army chosen, adding an air army gives {0, 2}, and removing the land army gives
    // an empty set; both drop the target.
    if (kinds().size() != 1)
        m_target.clear();
    return now;
}

// The kind may change here in one step, say from land to air, with the old target kept; check()
// tests that target against the new kind.
void MoveChoice::chooseGroup(const QString &groupId)
{
    m_chosen.clear();
    for (const QString &id : std::as_const(m_armies))
        if (GlobalConstant::getArmy(id).GroupID() == groupId)
            m_chosen.append(id);
}

// Armies without a group match no mode, so only a row tap can choose them.
void MoveChoice::chooseMode(int mode)
{
    m_chosen.clear();
    for (const QString &id : std::as_const(m_armies)) {
        const ArmyGroup g = GlobalConstant::getArmy(id).nArmyGroup();
        if (g && g.ArmyMode() == mode)
            m_chosen.append(id);
    }
}

QString MoveChoice::pickMessage() const
{
    if (m_chosen.isEmpty())
        return QStringLiteral("请先选择需要转移的军队。");
    if (kinds().size() > 1)
        return QStringLiteral("海陆空三军不能混合出发。");
    return QString();
}

// An empty set gives 0, so a choice of armies without groups goes as land. A mix such as {0, 2}
// gives 2, though check() refuses mixes before it asks.
int MoveChoice::sentKind(const QSet<int> &kinds)
{
    return kinds.contains(1) ? 1 : kinds.contains(2) ? 2 : 0;
}

// A kind other than 0 and 1 is tested as air.
bool MoveChoice::canHold(const QString &cityId, int kind)
{
    const City c = GlobalConstant::getCity(cityId);
    if (!c)
        return false;
    return (kind == 0 ? c.isLand() : kind == 1 ? c.isNavy() : c.isAir()) > 0;
}

// A missing city also gives an empty text, so an empty answer alone does not prove that the city
// can hold the kind.
QString MoveChoice::holdRefusal(const QString &cityId, int kind)
{
    const City c = GlobalConstant::getCity(cityId);
    if (!c || canHold(cityId, kind))
        return QString();
    const QString name = QStringLiteral("【") + c.Name() + QStringLiteral("】");
    if (kind == 1)
        return name + QStringLiteral("没有港口，不能驻扎海军。");
    if (kind == 2)
        return name + QStringLiteral("没有机场，不能驻扎空军。");
    return name + QStringLiteral("不能驻扎陆军。");
}

QString MoveChoice::pickRefusal(const QString &cityId, int kind) const
{
    const City source = GlobalConstant::getCity(m_cityId);
    const City target = GlobalConstant::getCity(cityId);
    // These conditions have to stay the same as those in acceptTarget(), or the text would no
    // longer fit the reason a pick was dropped.
    if (!source || !target || target.CityID() == m_cityId || target.InfluenceID() != source.InfluenceID())
        return QString();
    return holdRefusal(cityId, kind);
}

bool MoveChoice::acceptTarget(const QString &cityId, int kind)
{
    m_target.clear();
    const City source = GlobalConstant::getCity(m_cityId);
    const City target = GlobalConstant::getCity(cityId);
    if (!source || !target || target.CityID() == m_cityId || target.InfluenceID() != source.InfluenceID() ||
        !canHold(cityId, kind))
        return false;
    m_target = target.CityID();
    return true;
}

QVariantList MoveChoice::routePath(const QString &fromCity, const QString &toCity, const QString &influenceId, int kind)
{
    // Air needs no route search. The two points make writeOrder() count one day, whatever the
    // distance.
    if (kind == 2) {
        return {QVariantMap{{QStringLiteral("position"), 0}, {QStringLiteral("type"), 0}, {QStringLiteral("city"), fromCity}},
                QVariantMap{{QStringLiteral("position"), 0}, {QStringLiteral("type"), 0}, {QStringLiteral("city"), toCity}}};
    }
    if (kind != 0 && kind != 1)
        return {};
    // A running game's map does the search, otherwise the static one does, with the same
    // arguments. Land (0) is passed as 1 and navy (1) as 2.
    MainGameBase *map = GlobalConstant::myMainGame;
    const QVariantList routes = map ? map->getMapLine(fromCity, toCity, influenceId, kind == 0 ? 1 : 2, 4, 1)
                                    : MapLine::getMapLine(fromCity, toCity, influenceId, kind == 0 ? 1 : 2, 4, 1);
    if (routes.isEmpty())
        return {};
    // Only the first route counts; one without a "path" gives an empty list, which check() reports
    // as no way through.
    return routes.first().toMap().value(QStringLiteral("path")).toList();
}

QString MoveChoice::check()
{
    if (m_target.isEmpty())
        return QStringLiteral("请选择目的地。");
    if (m_chosen.isEmpty())
        return QStringLiteral("请选择转移的军队。");
    const QSet<int> k = kinds();
    if (k.size() > 1)
        return QStringLiteral("海陆空三军不能混合出发。");
    m_mode = sentKind(k);
    const City source = GlobalConstant::getCity(m_cityId);
    const City target = GlobalConstant::getCity(m_target);
    // The cities are looked up afresh, since either may have changed owner after the pick.
    if (!source || !target || target.CityID() == m_cityId || target.InfluenceID() != source.InfluenceID()) {
        m_target.clear();
        return QStringLiteral("请选择目的地。");
    }
    if (const QString refusal = holdRefusal(m_target, m_mode); !refusal.isEmpty()) {
        m_target.clear();
        return refusal;
    }
    m_path = routePath(m_cityId, m_target, source.InfluenceID(), m_mode);
    // A missing route keeps the target, unlike the two refusals above, so another choice of armies
    // can be tried with it.
    if (m_path.isEmpty()) {
        return m_mode == 1 ? QStringLiteral("两地海路不通或路程太远。") : QStringLiteral("两地道路不通或路程太远。");
    }
    return QString();
}

QString MoveChoice::writeOrder(int mode, const QVariantList &path, const QStringList &armies, const QString &toCity,
                               const QString &fromCity, const QString &influenceId)
{
    // The first point is the start: 5 points take 4 days, while an empty or one-point path still
    // takes 1.
    const int days = std::max(1, int(path.size()) - 1);
    QVariantMap content{{QStringLiteral("mode"), mode},
                        {QStringLiteral("path"), path},
                        {QStringLiteral("army"), QVariant(armies).toList()},
                        {QStringLiteral("target_city"), toCity},
                        {QStringLiteral("from_city"), fromCity},
                        {QStringLiteral("influence"), influenceId},
                        {QStringLiteral("days"), days}};
    QVariantMap record{{QStringLiteral("Style"), QStringLiteral("R1")},
                       {QStringLiteral("Days"), days},
                       {QStringLiteral("ExtraContent"), content}};
    // The text is encoded before it is inserted, so it covers Style, Days and ExtraContent but not
    // itself.
    record.insert(QStringLiteral("Content"), GlobalConstant::encodeJSON(record));
    Action order = Action::fromRecord(record);
    // Returning here, before the loop below, leaves the armies in the city when the order could
    // not be stored.
    if (!order.addAction())
        return QString();
    const QString id = order.ActionID();
    for (const QString &armyId : armies)
        if (const Army a = GlobalConstant::getArmy(armyId))
            a.setArmyOutside();
    // The stored row is a copy: the model (or the headless step) works on it.
    const Action stored = GlobalConstant::getAction(id);
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->addMapModel(stored);
    else
        stored.takePathPoint();
    return id;
}

QString MoveChoice::write()
{
    if (m_done)
        return QString();
    const City source = GlobalConstant::getCity(m_cityId);
    const City target = GlobalConstant::getCity(m_target);
    if (!source || !source.nInfluence() || !target || m_chosen.isEmpty())
        return QString();
    QStringList armies;
    for (const QString &id : std::as_const(m_chosen))
        if (GlobalConstant::getArmy(id))
            armies.append(id);
    const QString id = writeOrder(m_mode, m_path, armies, m_target, m_cityId, source.InfluenceID());
    // Set only after success, so a failed write can be tried again.
    if (!id.isEmpty())
        m_done = true;
    return id;
}
