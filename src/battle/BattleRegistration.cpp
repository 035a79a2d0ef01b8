/*
 * Registers a factory that builds the window from a positional argument list when it is asked for
 * by name.
 */
#include "BattleRegistration.h"

#include "BattleActionWin.h"
#include "WindowRegistry.h"

void BattleRegistration::install()
{
    WindowRegistry::install(QStringLiteral("BattleActionWin"), [](QQuickItem *c, const WindowRegistry::Args &a) -> QQuickItem * {
        // The argument order is fixed; mode falls back to 0 and playerAttacks to true.
        return new BattleActionWin(c, WindowRegistry::arg(a, 0).toString(), WindowRegistry::arg(a, 1).toString(),
                                   WindowRegistry::arg(a, 2, 0).toInt(), WindowRegistry::arg(a, 3).toString(),
                                   WindowRegistry::arg(a, 4).toString(), WindowRegistry::arg(a, 5, true).toBool());
    });
}
