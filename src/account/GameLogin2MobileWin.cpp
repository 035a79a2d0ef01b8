/*
 * Runs a login by phone number in two steps, the code request and the login itself. Both click
 * handlers check the fields first and show the first problem as a message. The login then passes
 * through withDevice, getMemberLogin2Phone, getLoginSuc, getToken and getTokenSuc, which closes
 * the window. The callbacks hold the window through a QPointer, because it can be gone before an
 * answer arrives. The cool-down starts when a code request has succeeded and stops when the window
 * leaves the stage.
 */
#include "GameLogin2MobileWin.h"

#include "AccountField.h"
#include "CodeCoolDown.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"
#include "WindowRegistry.h"

#include <QPointer>

const QString GameLogin2MobileWin::URL_SWF_PATH = QStringLiteral("swfs/win/login2mobile");

GameLogin2MobileWin::GameLogin2MobileWin(QQuickItem *container) : AccountWin(container, URL_SWF_PATH)
{
    setObjectName(QStringLiteral("GameLogin2MobileWin"));
    // The click handlers and onRemoveFromStage use m_coolDown without a null test, so it has to
    // exist before startWindow.
    m_coolDown = new CodeCoolDown(this);
    startWindow();
}

void GameLogin2MobileWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("手机登录"));
    GlobalConstant::setText(part(QStringLiteral("title_phone")), QStringLiteral("请输入您的手机号码"));
    GlobalConstant::setText(part(QStringLiteral("title_code")), QStringLiteral("请输入您获得的验证码"));
    setCaption(QStringLiteral("get_code"), QStringLiteral("获取"));
    setCaption(QStringLiteral("normal"), QStringLiteral("账号登录"));
    setCaption(QStringLiteral("register"), QStringLiteral("用户注册"));
    setSystemFrame(QStringLiteral("login"));
    setSystemFrame(QStringLiteral("find"));
    if (auto *bg = qobject_cast<Movie *>(part(QStringLiteral("bg"))))
        bg->gotoAndStop(1);
    AccountField::setUp(this, QStringLiteral("phone"), AccountField::PHONE_PATTERN);
    // The empty set leaves the code field unrestricted, so unlike the phone field it is not
    // limited to digits.
    AccountField::setUp(this, QStringLiteral("code"), QString());
}

void GameLogin2MobileWin::initButtonEvent()
{
    wireButton(QStringLiteral("get_code"), [this] { onGetCodeClickHandle(); });
    wireButton(QStringLiteral("login"), [this] { onLoginClickHandle(); });
    wireButton(QStringLiteral("normal"), [this] {
        WindowRegistry::open(QStringLiteral("GameLoginWin"));
        Dispose();
    });
    wireSharedLinks();
    AccountField::setUp(this, QStringLiteral("phone"), AccountField::PHONE_PATTERN);
    AccountField::setUp(this, QStringLiteral("code"), QString());
}

void GameLogin2MobileWin::onGetCodeClickHandle()
{
    const QString phone = AccountField::text(this, QStringLiteral("phone"));
    if (phone.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入手机号码!"));
        return;
    }
    // With 42 seconds left the message begins with 42, and the server is not asked.
    if (m_coolDown->isGettingValidCode()) {
        GlobalConstant::addInformationWin(1, m_coolDown->refusal());
        return;
    }
    QPointer<GameLogin2MobileWin> self(this);
    GlobalConstant::myMember->getMemberValidCode2Login(phone, [self] {
        if (self)
            self->getCodeSuc();
    });
}

void GameLogin2MobileWin::getCodeSuc()
{
    // Called from the success callback of the code request, so a failed request starts no wait and
    // can be repeated at once.
    m_coolDown->start();
}

void GameLogin2MobileWin::onLoginClickHandle()
{
    // Without the skin or one of the fields the click does nothing. AccountField::text gives ""
    // for a missing field, so the checks below would otherwise ask for input that cannot be typed.
    if (!skin() || !part(QStringLiteral("phone")) || !part(QStringLiteral("code")))
        return;
    if (AccountField::text(this, QStringLiteral("phone")).isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入手机号码!"));
        return;
    }
    if (AccountField::text(this, QStringLiteral("code")).isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入验证码!"));
        return;
    }
    QPointer<GameLogin2MobileWin> self(this);
    withDevice([self] {
        if (!self)
            return;
        // The fields are read once the device step is done, so the login sends what they hold at
        // that moment.
        GlobalConstant::myMember->getMemberLogin2Phone(AccountField::text(self, QStringLiteral("phone")),
                                                       AccountField::text(self, QStringLiteral("code")), [self] {
                                                           if (self)
                                                               self->getLoginSuc();
                                                       });
    });
}

void GameLogin2MobileWin::getLoginSuc()
{
    GlobalConstant::addInformationWin(1, welcomeText(GlobalConstant::myMember->MemberID));
    QPointer<GameLogin2MobileWin> self(this);
    const auto close = [self] {
        if (self)
            self->getTokenSuc();
    };
    // One callback serves success and failure: the login itself has already succeeded, so a
    // missing token does not keep the window open.
    GlobalConstant::myMember->getToken(close, close);
}

void GameLogin2MobileWin::getTokenSuc()
{
    Dispose();
}

void GameLogin2MobileWin::onRemoveFromStage()
{
    // The cool-down is a child object and would otherwise go on ticking until the window is
    // destroyed.
    m_coolDown->stop();
}
