#pragma once

#include "ArmyDetailWin.h"

// The detail window of a air army (see ArmyDetailWin).
class ShowAirArmyWin : public ArmyDetailWin
{
    Q_OBJECT
public:
    ShowAirArmyWin(QQuickItem *container, const QString &armyId, Callback callback = {});
};
