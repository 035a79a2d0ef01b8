/*
 * Ties window names to the code that builds the windows, so that other code can open a window by
 * its name through WindowRegistry without including its class. The names are plain strings: they
 * must match those passed to WindowRegistry::open(), such as "ShowNearCityWin", and the compiler
 * does not check this.
 */
#include "CityRegistration.h"

#include "CityAffair2Win.h"
#include "CityArmyWin.h"
#include "CityAffairWin.h"
#include "EvaluatorTechnologyWin.h"
#include "InfluenceActionWin.h"
#include "InfluenceArmyWin.h"
#include "InfluenceCityWin.h"
#include "InfluenceDetailsWin.h"
#include "InfluenceMap2ArmyGroupWin.h"
#include "InfluenceMapWin.h"
#include "InfluenceTechnologyWin.h"
#include "ShowNearCityWin.h"
#include "WindowRegistry.h"

namespace {
// A window whose one argument is an ID.
template<class W> void installById(const QString &name)
{
    // The factory captures nothing, as the window class is fixed by the template argument. W needs
    // a constructor taking the container and one string; a class without it does not compile here.
    WindowRegistry::install(name, [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new W(c, WindowRegistry::arg(a, 0).toString());
    });
}
} // namespace

void CityRegistration::install()
{
    installById<CityAffairWin>(QStringLiteral("CityAffairWin"));
    installById<CityAffair2Win>(QStringLiteral("CityAffair2Win"));
    installById<InfluenceCityWin>(QStringLiteral("InfluenceCityWin"));
    installById<ShowNearCityWin>(QStringLiteral("ShowNearCityWin"));
    installById<InfluenceDetailsWin>(QStringLiteral("InfluenceDetailsWin"));
    installById<CityArmyWin>(QStringLiteral("CityArmyWin"));
    installById<InfluenceArmyWin>(QStringLiteral("InfluenceArmyWin"));
    installById<InfluenceActionWin>(QStringLiteral("InfluenceActionWin"));
    installById<InfluenceTechnologyWin>(QStringLiteral("InfluenceTechnologyWin"));
    installById<EvaluatorTechnologyWin>(QStringLiteral("EvaluatorTechnologyWin"));
    installById<InfluenceMap2ArmyGroupWin>(QStringLiteral("InfluenceMap2ArmyGroupWin"));
    // This window takes no ID, so it cannot go through installById() and gets a factory that
    // ignores the arguments.
    WindowRegistry::install(QStringLiteral("InfluenceMapWin"),
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new InfluenceMapWin(c); });
}
