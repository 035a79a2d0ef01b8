/*
 * Hands the shared detail window the navy skin name and 1, then starts the window.
 */
#include "ShowNavyArmyWin.h"

ShowNavyArmyWin::ShowNavyArmyWin(QQuickItem *container, const QString &armyId, Callback callback)
    : ArmyDetailWin(container, QStringLiteral("shownavyarmy"), armyId, 1, std::move(callback))
{
    setObjectName(QStringLiteral("ShowNavyArmyWin"));
    startWindow();
}
