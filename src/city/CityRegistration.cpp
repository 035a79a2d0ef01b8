#include "CityRegistration.h"

#include "CityAffair2Win.h"
#include "CityAffairWin.h"
#include "WindowRegistry.h"

void CityRegistration::install()
{
    WindowRegistry::install(QStringLiteral("CityAffairWin"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new CityAffairWin(c, WindowRegistry::arg(a, 0).toString());
    });
    WindowRegistry::install(QStringLiteral("CityAffair2Win"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new CityAffair2Win(c, WindowRegistry::arg(a, 0).toString());
    });
}
