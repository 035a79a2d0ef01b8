/*
 * Logs in with an account name and a password. fillSkin puts texts, character sets and masking in
 * place, initButtonEvent connects the buttons, and a login click starts the chain withDevice,
 * getLogin, getLoginSuc, getToken, getTokenSuc. An empty field ends the click with a message
 * before a request is made. isPassword records whether the password is masked, and
 * setPasswordStatus carries that state over to the field and to the frame of the password_status
 * part.
 */
#include "GameLoginWin.h"

#include "AccountField.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "WindowRegistry.h"

#include <QPointer>

const QString GameLoginWin::URL_SWF_PATH = QStringLiteral("swfs/win/login");

GameLoginWin::GameLoginWin(QQuickItem *container) : AccountWin(container, URL_SWF_PATH)
{
    setObjectName(QStringLiteral("GameLoginWin"));
    // Called by the concrete class: inside the AccountWin constructor a virtual call would not
    // reach the fillSkin and initButtonEvent defined here.
    startWindow();
}

void GameLoginWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("账号登录"));
    GlobalConstant::setText(part(QStringLiteral("title_username")), QStringLiteral("请输入您的平台账号"));
    GlobalConstant::setText(part(QStringLiteral("title_password")), QStringLiteral("请输入您的账号密码"));
    setCaption(QStringLiteral("mobile"), QStringLiteral("手机登录"));
    setCaption(QStringLiteral("register"), QStringLiteral("用户注册"));
    setSystemFrame(QStringLiteral("login"));
    setSystemFrame(QStringLiteral("find"));
    if (auto *bg = qobject_cast<Movie *>(part(QStringLiteral("bg"))))
        bg->gotoAndStop(1);
    AccountField::setUp(this, QStringLiteral("username"), AccountField::ACCOUNT_PATTERN);
    // No character set applies to the password here, whereas the registration form limits its own
    // to ACCOUNT_PATTERN, so whatever that form accepts can be typed here too.
    AccountField::setUp(this, QStringLiteral("password"), QString());
    // Every layout pass masks the password again; the typed texts stay.
    setPasswordStatus(true);
}

void GameLoginWin::initButtonEvent()
{
    wireButton(QStringLiteral("login"), [this] { onLoginClickHandle(); });
    // The new state comes from isPassword: the first click turns true into false, which unmasks
    // the text and shows frame 2.
    wireButton(QStringLiteral("password_status"), [this] { setPasswordStatus(!isPassword); });
    wireButton(QStringLiteral("mobile"), [this] {
        WindowRegistry::open(QStringLiteral("GameLogin2MobileWin"));
        Dispose();
    });
    wireSharedLinks();
    AccountField::setUp(this, QStringLiteral("username"), AccountField::ACCOUNT_PATTERN);
    AccountField::setUp(this, QStringLiteral("password"), QString());
}

void GameLoginWin::setPasswordStatus(bool masked)
{
    isPassword = masked;
    AccountField::setMasked(this, QStringLiteral("password"), masked);
    if (auto *status = qobject_cast<Movie *>(part(QStringLiteral("password_status"))))
        status->gotoAndStop(masked ? 1 : 2);
}

void GameLoginWin::onLoginClickHandle()
{
    if (!skin() || !part(QStringLiteral("username")) || !part(QStringLiteral("password")))
        return;
    if (AccountField::text(this, QStringLiteral("username")).isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入账户!"));
        return;
    }
    if (AccountField::text(this, QStringLiteral("password")).isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入密码!"));
        return;
    }
    // A bare this is enough here, because withDevice calls back only while the window exists.
    withDevice([this] { getLogin(); });
}

void GameLoginWin::getLogin()
{
    // The test in withDevice covers only the device step; the login answer comes later and needs
    // its own guard. No failure callback is passed, so a failed login does not close the window
    // from here.
    QPointer<GameLoginWin> self(this);
    GlobalConstant::myMember->getMemberLogin(AccountField::text(this, QStringLiteral("username")),
                                             AccountField::text(this, QStringLiteral("password")), [self] {
                                                 if (self)
                                                     self->getLoginSuc();
                                             });
}

void GameLoginWin::getLoginSuc()
{
    GlobalConstant::addInformationWin(1, welcomeText(GlobalConstant::myMember->MemberID));
    QPointer<GameLoginWin> self(this);
    // The account is logged in either way; a failed token fetch closes the window too.
    const auto close = [self] {
        if (self)
            self->getTokenSuc();
    };
    GlobalConstant::myMember->getToken(close, close);
}

void GameLoginWin::getTokenSuc()
{
    Dispose();
}
