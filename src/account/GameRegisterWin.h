#pragma once

#include "AccountWin.h"

class CodeCoolDown;

// The registration form: account name, password twice, an optional phone number with its
// code. Validation, device step, registration, token, welcome, close.
class GameRegisterWin : public AccountWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/register"

    explicit GameRegisterWin(QQuickItem *container);

    bool isPassword = true;
    void setPasswordStatus(bool masked);
    // The first failing test's message; "" when the form passes. A form without its skin
    // or its account or password field fails with no message (null text).
    QString checkCondition() const;

    void onConfirmClickHandle();
    void onGetCodeClickHandle();
    CodeCoolDown *coolDown() const { return m_coolDown; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    void getRegister();
    void getTokenSuc();
    CodeCoolDown *m_coolDown = nullptr;
};
