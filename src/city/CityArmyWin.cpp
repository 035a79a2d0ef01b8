/*
 * Lists the armies of one city, lets the player filter them by group and opens the window that
 * raises new ones. gather() fills the lists inherited from ArmyRosterWin, so it has to run before
 * the window starts drawing and again after an army is raised.
 */
#include "CityArmyWin.h"

#include "Army.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Influence.h"
#include "WindowRegistry.h"

#include <QSet>

const QString CityArmyWin::URL_SWF_PATH = QStringLiteral("swfs/win/cityarmy");

CityArmyWin::CityArmyWin(QQuickItem *container, const QString &cityId)
    : ArmyRosterWin(container, URL_SWF_PATH), nCityID(cityId)
{
    setObjectName(QStringLiteral("CityArmyWin"));
    // Called ahead of startWindow() so that the lists are filled before the drawing begins. Inside
    // this constructor the call reaches this class's own gather().
    gather();
    startWindow();
}

void CityArmyWin::gather()
{
    arrOriginal.clear();
    arrArmy.clear();
    arrArmyGroup.clear();
    const City city = GlobalConstant::getCity(nCityID);
    if (!city || !city.nInfluence())
        return;
    arrArmyGroup.append(allItem());
    QSet<QString> seen;
    for (const Army &army : city.getCityArmy()) {
        arrOriginal.append(army.ArmyID());
        // Each army's ID is kept, but a group is offered once: armies of groups 5, 5 and 7 give
        // three IDs and at most two group items after the "all" item. The item takes its mode from
        // the first army met in the group.
        if (seen.contains(army.GroupID()))
            continue;
        seen.insert(army.GroupID());
        const QVariantMap item = groupItem(army.GroupID(), army.ArmyMode());
        if (!item.isEmpty())
            arrArmyGroup.append(item);
    }
}

QString CityArmyWin::raisingWindowFor(const QString &cityId)
{
    const City city = GlobalConstant::getCity(cityId);
    if (!city)
        return QString();
    if (city.isLand() > 0)
        return QStringLiteral("SetLandArmyWin");
    if (city.isNavy() > 0)
        return QStringLiteral("SetNavyArmyWin");
    if (city.isAir() > 0)
        return QStringLiteral("SetAirArmyWin");
    return QString();
}

void CityArmyWin::fillSkin()
{
    const City city = GlobalConstant::getCity(nCityID);
    GlobalConstant::setText(part(QStringLiteral("title")), city ? city.Name() : QStringLiteral("本城军队"));
    ArmyRosterWin::fillSkin();
}

void CityArmyWin::initButtonEvent()
{
    wireButton(QStringLiteral("filter"), [this] { openGroupFilter(); });
    wireButton(QStringLiteral("add_army"), [this] {
        const QString window = raisingWindowFor(nCityID);
        if (window.isEmpty())
            return;
        QPointer<CityArmyWin> self(this);
        // Spelled out as std::function because a lambda's own type could not be named by whoever
        // takes the value out of the QVariant. The QPointer inside makes a late call harmless once
        // this window is gone.
        const std::function<void()> raised = [self] {
            if (self)
                self->regather();
        };
        WindowRegistry::open(window, {nCityID, QVariant::fromValue(raised)});
    });
}
