/*
 * Fills the window registry with one factory per window name, so that other code can open a window
 * by its name alone. Three of the factories take a callback from the argument list and hand it to
 * the window's constructor; the others ignore the arguments. install has to run before one of
 * these names is opened.
 */
#include "AccountRegistration.h"

#include "GameLogin2MobileWin.h"
#include "GameLoginWin.h"
#include "GameNoticeWin.h"
#include "GameRegisterWin.h"
#include "IOSRegisterNoticeWin.h"
#include "OnlineSaveWin.h"
#include "UploadSaveWin.h"
#include "WindowRegistry.h"

namespace {
// A callback argument passed as QVariant::fromValue(std::function<...>) of the window's
// callback shape; anything else gives none.
template<typename F>
F callbackArg(const WindowRegistry::Args &a, int index)
{
    const QVariant v = WindowRegistry::arg(a, index);
    // The variant must hold the very type F. A lambda wrapped as it is has another type and yields
    // an empty function, so a caller stores it in a std::function first, as
    // AccountWin::openRegistration does.
    return v.canConvert<F>() ? v.value<F>() : F();
}
}

void AccountRegistration::install()
{
    WindowRegistry::install(QStringLiteral("GameLoginWin"),
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new GameLoginWin(c); });
    WindowRegistry::install(QStringLiteral("GameLogin2MobileWin"),
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new GameLogin2MobileWin(c); });
    WindowRegistry::install(QStringLiteral("GameRegisterWin"),
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new GameRegisterWin(c); });
    WindowRegistry::install(QStringLiteral("IOSRegisterNoticeWin"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new IOSRegisterNoticeWin(c, callbackArg<std::function<void()>>(a, 0));
    });
    WindowRegistry::install(QStringLiteral("GameNoticeWin"),
                            [](QQuickItem *c, const WindowRegistry::Args &) { return new GameNoticeWin(c); });
    WindowRegistry::install(QStringLiteral("OnlineSaveWin"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new OnlineSaveWin(c, callbackArg<OnlineSaveWin::Callback>(a, 0));
    });
    WindowRegistry::install(QStringLiteral("UploadSaveWin"), [](QQuickItem *c, const WindowRegistry::Args &a) {
        return new UploadSaveWin(c, callbackArg<UploadSaveWin::Callback>(a, 0));
    });
}
