#pragma once

#include "RaiseArmyWin.h"

// The raising window of a land army (see RaiseArmyWin).
class SetLandArmyWin : public RaiseArmyWin
{
    Q_OBJECT
public:
    SetLandArmyWin(QQuickItem *container, const QString &cityId, Callback callback = {});
};
