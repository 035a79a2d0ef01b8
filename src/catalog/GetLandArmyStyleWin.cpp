/*
 * Sets ArmyStyleWin up for land styles with its own skin, then starts the window from the finished
 * object.
 */
#include "GetLandArmyStyleWin.h"

GetLandArmyStyleWin::GetLandArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/getlandarmystyle"), Kind::Land, true, QString(), influenceId,
                   std::move(callback))
{
    setObjectName(QStringLiteral("GetLandArmyStyleWin"));
    startWindow();
}
