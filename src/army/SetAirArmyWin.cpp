/*
 * Opens the shared raising window with the air skin and mode 2.
 */
#include "SetAirArmyWin.h"

SetAirArmyWin::SetAirArmyWin(QQuickItem *container, const QString &cityId, Callback callback)
    : RaiseArmyWin(container, QStringLiteral("setairarmy"), cityId, 2, std::move(callback))
{
    setObjectName(QStringLiteral("SetAirArmyWin"));
    startWindow();
}
