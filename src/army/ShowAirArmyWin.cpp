/*
 * Hands the shared detail window the air skin name and 2, then starts it.
 */
#include "ShowAirArmyWin.h"

ShowAirArmyWin::ShowAirArmyWin(QQuickItem *container, const QString &armyId, Callback callback)
    : ArmyDetailWin(container, QStringLiteral("showairarmy"), armyId, 2, std::move(callback))
{
    setObjectName(QStringLiteral("ShowAirArmyWin"));
    startWindow();
}
