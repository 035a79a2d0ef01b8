/*
 * Fills the window registry with one factory per window name. Each factory takes the container
 * item and a positional argument list, converts the arguments to the types its window's
 * constructor expects, and returns the new window as a plain QQuickItem pointer. Callers therefore
 * have to keep the argument order, as nothing is matched by name.
 */
#include "WarRegistration.h"

#include "LandWarInformationWin.h"
#include "NavyWarInformationWin.h"
#include "ShowBattleResultWin.h"
#include "ShowMoney2ArmyWin.h"
#include "ShowSurrenderWin.h"
#include "WindowRegistry.h"

void WarRegistration::install()
{
    using A = WindowRegistry::Args;
    // Captured by value in the factories, so they can still run once install() has returned and
    // this local is gone.
    auto text = [](const A &a, int i) { return WindowRegistry::arg(a, i).toString(); };
    WindowRegistry::install(QStringLiteral("LandWarInformationWin"), [text](QQuickItem *c, const A &a) -> QQuickItem * {
        return new LandWarInformationWin(c, text(a, 0), text(a, 1));
    });
    WindowRegistry::install(QStringLiteral("NavyWarInformationWin"), [text](QQuickItem *c, const A &a) -> QQuickItem * {
        return new NavyWarInformationWin(c, text(a, 0), text(a, 1));
    });
    WindowRegistry::install(QStringLiteral("ShowBattleResultWin"), [text](QQuickItem *c, const A &a) -> QQuickItem * {
        return new ShowBattleResultWin(c, text(a, 0), text(a, 1), text(a, 2));
    });
    WindowRegistry::install(QStringLiteral("ShowSurrenderWin"), [text](QQuickItem *c, const A &a) -> QQuickItem * {
        return new ShowSurrenderWin(c, text(a, 0), text(a, 1));
    });
    // The one argument is a record rather than a text; a value that cannot be read as a map
    // becomes an empty one.
    WindowRegistry::install(QStringLiteral("ShowMoney2ArmyWin"), [](QQuickItem *c, const A &a) -> QQuickItem * {
        return new ShowMoney2ArmyWin(c, WindowRegistry::arg(a, 0).toMap());
    });
}
