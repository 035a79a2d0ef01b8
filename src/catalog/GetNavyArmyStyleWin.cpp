/*
 * Sets ArmyStyleWin up for navy styles with its own skin, then starts the window from the finished
 * object.
 */
#include "GetNavyArmyStyleWin.h"

GetNavyArmyStyleWin::GetNavyArmyStyleWin(QQuickItem *container, const QString &influenceId, Callback callback)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/getnavyarmystyle"), Kind::Navy, true, QString(), influenceId,
                   std::move(callback))
{
    setObjectName(QStringLiteral("GetNavyArmyStyleWin"));
    startWindow();
}
