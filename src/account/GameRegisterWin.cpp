/*
 * Collects the data of a new account, checks it and registers it. The kFields table drives the
 * labels and character sets of the inputs, so fillSkin and initButtonEvent set them up alike. A
 * confirm click goes through checkCondition, withDevice, getRegister and getToken to getTokenSuc,
 * which shows the welcome and closes the form. The optional phone number has a path of its own:
 * onGetCodeClickHandle requests a code, and m_coolDown refuses a repeat until its time is over.
 */
#include "GameRegisterWin.h"

#include "AccountField.h"
#include "CodeCoolDown.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "Movie.h"

#include <QPointer>

const QString GameRegisterWin::URL_SWF_PATH = QStringLiteral("swfs/win/register");

namespace {
// Describes one input; fillSkin derives the label part from the name, so "phone" goes with
// "title_phone".
struct FieldSpec
{
    const char *name;
    // UTF-8 text, hence fromUtf8 in fillSkin; QLatin1String, which serves for the ASCII names,
    // would garble it.
    const char *label;
    // Selects PHONE_PATTERN, which takes digits only, instead of ACCOUNT_PATTERN.
    bool phone;
};
// checkCondition, getRegister and onGetCodeClickHandle repeat these names as literals, so a
// renamed entry has to be changed there too.
const FieldSpec kFields[] = {
    {"username", "平台账号（必填）", false},
    {"password", "账号密码（必填）", false},
    {"confirm_password", "确认密码（必填）", false},
    {"phone", "手机号码（选填）", true},
    {"code", "验证码（选填）", false},
};
}

GameRegisterWin::GameRegisterWin(QQuickItem *container) : AccountWin(container, URL_SWF_PATH)
{
    setObjectName(QStringLiteral("GameRegisterWin"));
    m_coolDown = new CodeCoolDown(this);
    startWindow();
}

void GameRegisterWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("用户注册"));
    GlobalConstant::setText(part(QStringLiteral("description")), QString());
    for (const FieldSpec &f : kFields) {
        const QString name = QLatin1String(f.name);
        GlobalConstant::setText(part(QStringLiteral("title_") + name), QString::fromUtf8(f.label));
        AccountField::setUp(this, name, f.phone ? AccountField::PHONE_PATTERN : AccountField::ACCOUNT_PATTERN);
    }
    setCaption(QStringLiteral("confirm"), QStringLiteral("注册"));
    setCaption(QStringLiteral("cancel"), QStringLiteral("关闭"));
    setCaption(QStringLiteral("help"), QStringLiteral("说明"));
    setCaption(QStringLiteral("get_code"), QStringLiteral("获取"));
    if (auto *bg = qobject_cast<Movie *>(part(QStringLiteral("bg"))))
        bg->gotoAndStop(1);
    // The password_status button acts on the first password alone, so the repeated one stays
    // masked.
    AccountField::setMasked(this, QStringLiteral("confirm_password"), true);
    // Every layout pass hides the password again.
    setPasswordStatus(true);
}

void GameRegisterWin::initButtonEvent()
{
    wireButton(QStringLiteral("confirm"), [this] { onConfirmClickHandle(); });
    wireButton(QStringLiteral("cancel"), [this] { Dispose(); });
    wireButton(QStringLiteral("help"), [] {});
    wireButton(QStringLiteral("password_status"), [this] { setPasswordStatus(!isPassword); });
    wireButton(QStringLiteral("get_code"), [this] { onGetCodeClickHandle(); });
    for (const FieldSpec &f : kFields)
        AccountField::setUp(this, QLatin1String(f.name),
                            f.phone ? AccountField::PHONE_PATTERN : AccountField::ACCOUNT_PATTERN);
}

void GameRegisterWin::setPasswordStatus(bool masked)
{
    isPassword = masked;
    AccountField::setMasked(this, QStringLiteral("password"), masked);
    if (auto *status = qobject_cast<Movie *>(part(QStringLiteral("password_status"))))
        status->gotoAndStop(masked ? 1 : 2);
}

// Gives one of three results: a null string when the skin or one of the two tested parts is
// missing, an empty but non-null string when the input is complete, or the message for the first
// problem found. The confirm handler separates the first two with isNull, so returning QString()
// for success would silently block every registration.
QString GameRegisterWin::checkCondition() const
{
    // AccountField::text takes a non-const window, although this method only reads from it.
    auto *self = const_cast<GameRegisterWin *>(this);
    if (!skin() || !part(QStringLiteral("username")) || !part(QStringLiteral("password")))
        return QString();
    const auto text = [self](const char *name) { return AccountField::text(self, QLatin1String(name)); };
    if (text("username").isEmpty())
        return QStringLiteral("请输入账户!");
    if (text("password").isEmpty())
        return QStringLiteral("请输入密码!");
    if (text("confirm_password").isEmpty())
        return QStringLiteral("请输入确认密码!");
    if (text("password") != text("confirm_password"))
        return QStringLiteral("两次输入密码不一致!");
    // A phone number requires a code, but not the reverse: with both empty, or with a code alone,
    // the check passes.
    if (!text("phone").isEmpty() && text("code").isEmpty())
        return QStringLiteral("请输入手机验证码!");
    return QStringLiteral("");
}

void GameRegisterWin::onConfirmClickHandle()
{
    const QString problem = checkCondition();
    // A null string also counts as empty, so without this test a window lacking its parts would go
    // on to register.
    if (problem.isNull())
        return;
    if (!problem.isEmpty()) {
        GlobalConstant::addInformationWin(1, problem);
        return;
    }
    QPointer<GameRegisterWin> self(this);
    withDevice([self] {
        if (self)
            self->getRegister();
    });
}

void GameRegisterWin::getRegister()
{
    QPointer<GameRegisterWin> self(this);
    // The fields are read after the device step; phone and code may both be empty and are passed
    // on as they are.
    GlobalConstant::myMember->getMemberRegister(
        AccountField::text(this, QStringLiteral("username")), AccountField::text(this, QStringLiteral("password")),
        AccountField::text(this, QStringLiteral("phone")), AccountField::text(this, QStringLiteral("code")),
        [self] {
            if (!self)
                return;
            const auto done = [self] {
                if (self)
                    self->getTokenSuc();
            };
            // The new account is logged in either way; a failed token fetch closes the form too.
            GlobalConstant::myMember->getToken(done, [self] {
                // Disposes directly instead of calling getTokenSuc, so no welcome message appears
                // when the token could not be fetched.
                if (self)
                    self->Dispose();
            });
        },
        [] { GlobalConstant::addInformationWin(1, QStringLiteral("注册失败。")); });
}

void GameRegisterWin::getTokenSuc()
{
    GlobalConstant::addInformationWin(1, welcomeText(GlobalConstant::myMember->MemberID));
    Dispose();
}

void GameRegisterWin::onGetCodeClickHandle()
{
    const QString phone = AccountField::text(this, QStringLiteral("phone"));
    if (phone.isEmpty()) {
        GlobalConstant::addInformationWin(1, QStringLiteral("请输入手机号码!"));
        return;
    }
    if (m_coolDown->isGettingValidCode()) {
        GlobalConstant::addInformationWin(1, m_coolDown->refusal());
        return;
    }
    QPointer<GameRegisterWin> self(this);
    // The code comes through the same Member call as in the phone login, and the wait begins only
    // in its success callback.
    GlobalConstant::myMember->getMemberValidCode2Login(phone, [self] {
        if (self)
            self->m_coolDown->start();
    });
}

void GameRegisterWin::onRemoveFromStage()
{
    m_coolDown->stop();
}
