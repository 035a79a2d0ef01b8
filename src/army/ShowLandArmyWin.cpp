/*
 * Hands the shared detail window the land skin name and 0, then starts the window.
 */
#include "ShowLandArmyWin.h"

ShowLandArmyWin::ShowLandArmyWin(QQuickItem *container, const QString &armyId, Callback callback)
    : ArmyDetailWin(container, QStringLiteral("showlandarmy"), armyId, 0, std::move(callback))
{
    setObjectName(QStringLiteral("ShowLandArmyWin"));
    startWindow();
}
