/*
 * Gathers the armies of one influence in a single pass and sorts them three ways: a flat list of
 * army ids, one filter entry per army group, and one station item per city with its counts by army
 * mode. The constructor gathers before startWindow(), so the lists exist by the time the window is
 * set up. The city button offers the stations in a picker, and the picked one goes through
 * openStation(), which opens that city's army window, moves the main map there and closes this
 * one.
 */
#include "InfluenceArmyWin.h"

#include "Army.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <QSet>
#include <array>

const QString InfluenceArmyWin::URL_SWF_PATH = QStringLiteral("swfs/win/influencearmy");

InfluenceArmyWin::InfluenceArmyWin(QQuickItem *container, const QString &influenceId)
    : ArmyRosterWin(container, URL_SWF_PATH), nInfluenceID(influenceId)
{
    setObjectName(QStringLiteral("InfluenceArmyWin"));
    gather();
    startWindow();
}

void InfluenceArmyWin::gather()
{
    // All four lists are emptied first, so a repeated gather() does not double entries, and an
    // influence that is not found leaves them empty.
    arrOriginal.clear();
    arrArmy.clear();
    arrArmyGroup.clear();
    arrCity.clear();
    const Influence influence = GlobalConstant::getInfluence(nInfluenceID);
    if (!influence)
        return;
    arrArmyGroup.append(allItem());
    QSet<QString> seen;
    QStringList cityOrder;
    QHash<QString, std::array<int, 3>> counts;
    for (const Army &army : influence.getInfluenceArmy()) {
        arrOriginal.append(army.ArmyID());
        if (!seen.contains(army.GroupID())) {
            seen.insert(army.GroupID());
            // A group's item takes its mode from the first army met with that group id; an empty
            // item is left out of the filter.
            const QVariantMap item = groupItem(army.GroupID(), army.ArmyMode());
            if (!item.isEmpty())
                arrArmyGroup.append(item);
        }
        const City at = army.City2Position();
        const int mode = army.ArmyMode();
        // An army without a city or with a mode outside 0 to 2 stays in the roster but belongs to
        // no station. The bound also protects the three-element count array.
        if (!at || mode < 0 || mode > 2)
            continue;
        if (!counts.contains(at.CityID())) {
            counts.insert(at.CityID(), {0, 0, 0});
            cityOrder.append(at.CityID());
        }
        ++counts[at.CityID()][mode];
    }
    // Walks cityOrder because a QHash has no fixed order; stations come out in the order their
    // first army was met.
    for (const QString &cityId : cityOrder) {
        const City city = GlobalConstant::getCity(cityId);
        // Three armies of mode 0 and one of mode 2 give the city name followed by 陆军3师·空军1队; modes
        // with a zero count add no part.
        const auto &n = counts.value(cityId);
        QStringList parts;
        if (n[0] > 0)
            parts << QStringLiteral("陆军") + QString::number(n[0]) + QStringLiteral("师");
        if (n[1] > 0)
            parts << QStringLiteral("海军") + QString::number(n[1]) + QStringLiteral("舰");
        if (n[2] > 0)
            parts << QStringLiteral("空军") + QString::number(n[2]) + QStringLiteral("队");
        arrCity.append(QVariantMap{{QStringLiteral("id"), cityId},
                                   {QStringLiteral("name"), city.Name() + parts.join(QStringLiteral("·"))},
                                   {QStringLiteral("x"), city.PositionX()},
                                   {QStringLiteral("y"), city.PositionY()}});
    }
}

void InfluenceArmyWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("势力军队"));
    ArmyRosterWin::fillSkin();
}

void InfluenceArmyWin::openStation(const QVariantMap &item)
{
    WindowRegistry::open(QStringLiteral("CityArmyWin"), {item.value(QStringLiteral("id")).toString()});
    if (GlobalConstant::myMainGame)
        GlobalConstant::myMainGame->setMapPosition3(item.value(QStringLiteral("x")).toDouble(),
                                                    item.value(QStringLiteral("y")).toDouble());
    Dispose();
}

void InfluenceArmyWin::initButtonEvent()
{
    wireButton(QStringLiteral("filter"), [this] { openGroupFilter(); });
    wireButton(QStringLiteral("city"), [this] {
        // The picker may answer after this window is gone; the QPointer is null by then and the
        // pick is dropped.
        QPointer<InfluenceArmyWin> self(this);
        new SelectItem2MapWin(GlobalConstant::winContainer, QStringLiteral("选择驻地"), arrCity,
                              [self](const QVariantList &picked) {
                                  if (self && !picked.isEmpty())
                                      self->openStation(picked.first().toMap());
                              });
    });
}
