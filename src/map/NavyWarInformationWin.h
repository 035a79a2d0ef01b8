#pragma once

#include "WarInformationWin.h"

// The sea attack planning window ("海战"): navy armies over sea lines, skin "navywarinfo".
class NavyWarInformationWin : public WarInformationWin
{
    Q_OBJECT
public:
    NavyWarInformationWin(QQuickItem *container, const QString &attackCityId, const QString &targetCityId);
};
