#pragma once

#include "ArmyDetailWin.h"

// The detail window of a land army (see ArmyDetailWin).
class ShowLandArmyWin : public ArmyDetailWin
{
    Q_OBJECT
public:
    ShowLandArmyWin(QQuickItem *container, const QString &armyId, Callback callback = {});
};
