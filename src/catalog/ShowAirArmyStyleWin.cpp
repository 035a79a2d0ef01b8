/*
 * Sets up the shared ArmyStyleWin for the air kind, then names and starts it.
 */
#include "ShowAirArmyStyleWin.h"

ShowAirArmyStyleWin::ShowAirArmyStyleWin(QQuickItem *container, const QString &styleId)
    : ArmyStyleWin(container, QStringLiteral("swfs/win/showairarmystyle"), Kind::Air, false, styleId, QString(), {})
{
    setObjectName(QStringLiteral("ShowAirArmyStyleWin"));
    startWindow();
}
