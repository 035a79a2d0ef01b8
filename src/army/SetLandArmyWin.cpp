/*
 * Hands the shared raising window the land skin name and 0, then starts it.
 */
#include "SetLandArmyWin.h"

SetLandArmyWin::SetLandArmyWin(QQuickItem *container, const QString &cityId, Callback callback)
    : RaiseArmyWin(container, QStringLiteral("setlandarmy"), cityId, 0, std::move(callback))
{
    setObjectName(QStringLiteral("SetLandArmyWin"));
    startWindow();
}
