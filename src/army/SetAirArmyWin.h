#pragma once

#include "RaiseArmyWin.h"

// The raising window of a air army (see RaiseArmyWin).
class SetAirArmyWin : public RaiseArmyWin
{
    Q_OBJECT
public:
    SetAirArmyWin(QQuickItem *container, const QString &cityId, Callback callback = {});
};
