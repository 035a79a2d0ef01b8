/*
 * Sets up the shared ArmyStyleWin for the navy kind, then names and starts it.
 */
#include "ShowNavyArmyStyleWin.h"

ShowNavyArmyStyleWin::ShowNavyArmyStyleWin(QQuickItem *container, const QString &styleId)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/shownavyarmystyle"), Kind::Navy, false, styleId, QString(), {})
{
    setObjectName(QStringLiteral("ShowNavyArmyStyleWin"));
    startWindow();
}
