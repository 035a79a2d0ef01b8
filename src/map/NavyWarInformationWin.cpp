/*
 * Binds the shared attack planning window to sea war and starts it under a name of its own.
 */
#include "NavyWarInformationWin.h"

NavyWarInformationWin::NavyWarInformationWin(QQuickItem *container, const QString &attackCityId,
                                             const QString &targetCityId)
    : WarInformationWin(container, attackCityId, targetCityId, WarInformation::SEA)
{
    setObjectName(QStringLiteral("NavyWarInformationWin"));
    startWindow();
}
