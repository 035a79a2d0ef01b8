/*
 * Sets ArmyStyleWin up for air styles with its own skin, then starts the window from the finished
 * object.
 */
#include "GetAirArmyStyleWin.h"

GetAirArmyStyleWin::GetAirArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/getairarmystyle"), Kind::Air, true, QString(), influenceId,
                   std::move(callback))
{
    setObjectName(QStringLiteral("GetAirArmyStyleWin"));
    startWindow();
}
