/*
 * Holds the steps that the login and registration windows build on: a guard that obtains the
 * device serial before a request, the wiring of the links they share, and small helpers for
 * captions and platform frames. A derived window calls these from its own skin, button and click
 * methods and passes its request to withDevice as a continuation.
 */
#include "AccountWin.h"

#include "AccountPages.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "WindowRegistry.h"

#include <QPointer>

AccountWin::AccountWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath)
{
    nBackgroundAlpha = 0.6;
}

QString AccountWin::welcomeText(const QString &memberId)
{
    return QStringLiteral("亲爱的用户") + memberId + QStringLiteral("，欢迎您来到") + GlobalConstant::APPNAME
        + QStringLiteral("的世界！");
}

void AccountWin::openRegistration()
{
    if (GlobalConstant::myOS == GlobalConstant::OS_IOS) {
        const std::function<void()> toForm = [] { WindowRegistry::open(QStringLiteral("GameRegisterWin")); };
        WindowRegistry::open(QStringLiteral("IOSRegisterNoticeWin"), {QVariant::fromValue(toForm)});
    } else {
        WindowRegistry::open(QStringLiteral("GameRegisterWin"));
    }
}

void AccountWin::withDevice(std::function<void()> next)
{
    Member *member = GlobalConstant::myMember;
    if (!member)
        return;
    // With a serial at hand next runs at once, inside this call; otherwise it runs from the
    // callback of getEquipmentSn.
    if (!member->EquipmentSn.isEmpty()) {
        next();
        return;
    }
    QPointer<AccountWin> self(this);
    // A failure has shown its network message; the window stays with what was typed, so
    // the player can try again.
    member->getEquipmentSn([self, next] {
        // next is dropped when the window has gone meanwhile, so a caller may capture a bare this,
        // as GameLoginWin does.
        if (self)
            next();
    });
}

void AccountWin::wireSharedLinks()
{
    wireButton(QStringLiteral("register"), [this] {
        openRegistration();
        Dispose();
    });
    wireButton(QStringLiteral("find"), [] { AccountPages::open(AccountPages::findCodeAddress()); });
}

void AccountWin::setCaption(const QString &button, const QString &text)
{
    if (QQuickItem *b = part(button))
        GlobalConstant::setText(DisplayTree::part(b, QStringLiteral("content")), text);
}

void AccountWin::setSystemFrame(const QString &name)
{
    if (auto *movie = qobject_cast<Movie *>(part(name)))
        movie->gotoAndStop(GlobalConstant::myOS == GlobalConstant::OS_IOS ? 2 : 1);
}
