#pragma once

#include "WarInformationWin.h"

// The land attack planning window ("陆战"): land armies over land lines, skin "landwarinfo".
class LandWarInformationWin : public WarInformationWin
{
    Q_OBJECT
public:
    LandWarInformationWin(QQuickItem *container, const QString &attackCityId, const QString &targetCityId);
};
