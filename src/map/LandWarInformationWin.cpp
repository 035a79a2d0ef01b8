/*
 * Sets the shared war information window up for a land attack, names it and then starts it.
 */
#include "LandWarInformationWin.h"

LandWarInformationWin::LandWarInformationWin(QQuickItem *container, const QString &attackCityId,
                                             const QString &targetCityId)
    : WarInformationWin(container, attackCityId, targetCityId, WarInformation::LAND)
{
    setObjectName(QStringLiteral("LandWarInformationWin"));
    startWindow();
}
