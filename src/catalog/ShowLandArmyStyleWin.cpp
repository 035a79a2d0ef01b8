/*
 * Sets up the shared ArmyStyleWin for the land kind, then names and starts it.
 */
#include "ShowLandArmyStyleWin.h"

ShowLandArmyStyleWin::ShowLandArmyStyleWin(QQuickItem *container, const QString &styleId)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/showlandarmystyle"), Kind::Land, false, styleId, QString(), {})
{
    setObjectName(QStringLiteral("ShowLandArmyStyleWin"));
    startWindow();
}
