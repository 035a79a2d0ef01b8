#pragma once

#include "RaiseArmyWin.h"

// The raising window of a navy army (see RaiseArmyWin).
class SetNavyArmyWin : public RaiseArmyWin
{
    Q_OBJECT
public:
    SetNavyArmyWin(QQuickItem *container, const QString &cityId, Callback callback = {});
};
