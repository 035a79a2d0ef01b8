/*
 * Holds a continuation behind a notice: confirming closes the window and then runs the stored
 * function, cancelling closes it without running it, and two info controls open web pages through
 * AccountPages.
 */
#include "IOSRegisterNoticeWin.h"

#include "AccountPages.h"
#include "GlobalConstant.h"

const QString IOSRegisterNoticeWin::URL_SWF_PATH = QStringLiteral("swfs/win/iosregisternotice");

IOSRegisterNoticeWin::IOSRegisterNoticeWin(QQuickItem *container, std::function<void()> onConfirm)
    : GameWin(container, URL_SWF_PATH), nFunction(std::move(onConfirm))
{
    setObjectName(QStringLiteral("IOSRegisterNoticeWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

void IOSRegisterNoticeWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] {
        // The copy keeps the continuation callable after Dispose, whatever becomes of the window
        // and its member by then.
        const std::function<void()> next = nFunction;
        Dispose();
        if (next)
            next();
    });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    const auto page = [](const QString &address) {
        return [address] { AccountPages::open(address); };
    };
    wireControl(this, part(QStringLiteral("info1")), [this] { return isOnStage(); },
                page(GlobalConstant::URL_IOS_USER_ACCEPTION()));
    wireControl(this, part(QStringLiteral("info2")), [this] { return isOnStage(); },
                page(GlobalConstant::URL_IOS_PRIVACY_STATEMENT()));
}
