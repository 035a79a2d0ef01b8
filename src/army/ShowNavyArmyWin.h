#pragma once

#include "ArmyDetailWin.h"

// The detail window of a navy army (see ArmyDetailWin).
class ShowNavyArmyWin : public ArmyDetailWin
{
    Q_OBJECT
public:
    ShowNavyArmyWin(QQuickItem *container, const QString &armyId, Callback callback = {});
};
