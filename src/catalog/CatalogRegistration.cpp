/*
 * Maps window names to factories, each a captureless lambda that builds one window from a
 * container and a list of untyped arguments. The three helpers above install() do the unpacking:
 * text() and callback() go through WindowRegistry::arg by position, and ids() converts a value
 * already fetched. Positions are counted after the container and must match both the constructor
 * called here and the order listed in the header, since the compiler cannot check what a caller
 * puts in the list.
 */
#include "CatalogRegistration.h"

#include "EditMoneyWin.h"
#include "GetAirArmyStyleWin.h"
#include "GetHeroSkillWin.h"
#include "GetLandArmyStyleWin.h"
#include "GetNavyArmyStyleWin.h"
#include "HeroDetailsWin.h"
#include "RegistryCallback.h"
#include "SetHeroOfficalWin.h"
#include "ShowAirArmyStyleWin.h"
#include "ShowHeroSkillWin.h"
#include "ShowLandArmyStyleWin.h"
#include "ShowNavyArmyStyleWin.h"
#include "WindowRegistry.h"

namespace {
using Args = WindowRegistry::Args;

QString text(const Args &a, int i)
{
    return WindowRegistry::arg(a, i).toString();
}

std::function<void()> callback(const Args &a, int i)
{
    return RegistryCallback::plain(WindowRegistry::arg(a, i));
}

// Accepts both forms of ID list. A QStringList is returned as it is; another list is converted
// entry by entry, so the number 101 and the text "102" become "101" and "102". An invalid value
// gives an empty list.
QStringList ids(const QVariant &v)
{
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    QStringList out;
    for (const QVariant &e : v.toList())
        out.append(e.toString());
    return out;
}
} // namespace

void CatalogRegistration::install()
{
    WindowRegistry::install(QStringLiteral("HeroDetailsWin"), [](QQuickItem *c, const Args &a) {
        // The start position counts in the list after HeroDetailsWin has ordered it by Control,
        // not in the caller's order. A value that toInt cannot convert becomes 0, the first hero.
        return new HeroDetailsWin(c, ids(WindowRegistry::arg(a, 0)), text(a, 1), WindowRegistry::arg(a, 2, 0).toInt());
    });
    WindowRegistry::install(QStringLiteral("ShowHeroSkillWin"),
                            [](QQuickItem *c, const Args &a) { return new ShowHeroSkillWin(c, text(a, 0)); });
    WindowRegistry::install(QStringLiteral("GetHeroSkillWin"),
                            [](QQuickItem *c, const Args &a) { return new GetHeroSkillWin(c, text(a, 0), callback(a, 1)); });
    // Influence ID first, hero ID second: both are plain text, so swapping them would still
    // compile.
    WindowRegistry::install(QStringLiteral("SetHeroOfficalWin"), [](QQuickItem *c, const Args &a) {
        return new SetHeroOfficalWin(c, text(a, 0), text(a, 1), callback(a, 2));
    });
    WindowRegistry::install(QStringLiteral("ShowLandArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new ShowLandArmyStyleWin(c, text(a, 0)); });
    WindowRegistry::install(QStringLiteral("ShowNavyArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new ShowNavyArmyStyleWin(c, text(a, 0)); });
    WindowRegistry::install(QStringLiteral("ShowAirArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new ShowAirArmyStyleWin(c, text(a, 0)); });
    WindowRegistry::install(QStringLiteral("GetLandArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new GetLandArmyStyleWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("GetNavyArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new GetNavyArmyStyleWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("GetAirArmyStyleWin"),
                            [](QQuickItem *c, const Args &a) { return new GetAirArmyStyleWin(c, text(a, 0), callback(a, 1)); });
    WindowRegistry::install(QStringLiteral("EditMoneyWin"),
                            [](QQuickItem *c, const Args &a) { return new EditMoneyWin(c, text(a, 0), callback(a, 1)); });
}
