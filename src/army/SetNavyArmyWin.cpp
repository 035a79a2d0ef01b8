/*
 * Hands the shared raising window the navy skin name and 1, then starts it.
 */
#include "SetNavyArmyWin.h"

SetNavyArmyWin::SetNavyArmyWin(QQuickItem *container, const QString &cityId, Callback callback)
    : RaiseArmyWin(container, QStringLiteral("setnavyarmy"), cityId, 1, std::move(callback))
{
    setObjectName(QStringLiteral("SetNavyArmyWin"));
    startWindow();
}
