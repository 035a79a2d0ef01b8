/*
 * Ties each army window's name to a small factory, so that a window can be opened by name with a
 * list of loose arguments. The factories unpack those arguments by position through the two
 * helpers below and pass them to the window's constructor, so the order of arguments is a contract
 * between the opener and this table.
 */
#include "ArmyRegistration.h"

#include "ArmyGroupWin.h"
#include "MoveArmyWin.h"
#include "MoveGroupWin.h"
#include "SetAirArmyWin.h"
#include "SetCommanderWin.h"
#include "SetLandArmyWin.h"
#include "SetNavyArmyWin.h"
#include "ShowAirArmyWin.h"
#include "ShowArmyMedalWin.h"
#include "ShowLandArmyWin.h"
#include "ShowNavyArmyWin.h"
#include "RegistryCallback.h"
#include "WindowRegistry.h"

#include <QPointer>

namespace {
QString text(const WindowRegistry::Args &a, int i)
{
    return WindowRegistry::arg(a, i).toString();
}
// Turns the argument at position i into a plain function without parameters, the form in which the
// windows take their callback.
std::function<void()> callback(const WindowRegistry::Args &a, int i)
{
    return RegistryCallback::plain(WindowRegistry::arg(a, i));
}
} // namespace

void ArmyRegistration::install()
{
    using A = WindowRegistry::Args;
    // The string is the lookup key: renaming it here also means changing whoever opens the window
    // by that name.
    WindowRegistry::install(QStringLiteral("ArmyGroupWin"),
                            [](QQuickItem *c, const A &a) { return new ArmyGroupWin(c, text(a, 0)); });
    // The only factory that can answer null. The window counts as opened only if it still has a
    // parent item once its constructor is through. Its callback sits at position 2, after the
    // number at position 1, while the raising and detail windows take theirs at position 1.
    WindowRegistry::install(QStringLiteral("SetCommanderWin"), [](QQuickItem *c, const A &a) -> QQuickItem * {
        QPointer<SetCommanderWin> w = new SetCommanderWin(c, text(a, 0), WindowRegistry::arg(a, 1).toInt(), callback(a, 2));
        return w && w->parentItem() ? w.data() : nullptr;
    });
    WindowRegistry::install(QStringLiteral("SetLandArmyWin"),
                            [](QQuickItem *c, const A &a) { return new SetLandArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("SetNavyArmyWin"),
                            [](QQuickItem *c, const A &a) { return new SetNavyArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("SetAirArmyWin"),
                            [](QQuickItem *c, const A &a) { return new SetAirArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("ShowLandArmyWin"),
                            [](QQuickItem *c, const A &a) { return new ShowLandArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("ShowNavyArmyWin"),
                            [](QQuickItem *c, const A &a) { return new ShowNavyArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("ShowAirArmyWin"),
                            [](QQuickItem *c, const A &a) { return new ShowAirArmyWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("ShowArmyMedalWin"),
                            [](QQuickItem *c, const A &a) { return new ShowArmyMedalWin(c, text(a, 0)); });
    WindowRegistry::install(QStringLiteral("MoveArmyWin"),
                            [](QQuickItem *c, const A &a) { return new MoveArmyWin(c, text(a, 0)); });
    // Takes two texts, first the city ID and then the group ID, the same order in which
    // MoveArmyWin passes them when it opens this window directly.
    WindowRegistry::install(QStringLiteral("MoveGroupWin"),
                            [](QQuickItem *c, const A &a) { return new MoveGroupWin(c, text(a, 0), text(a, 1)); });
}
