#pragma once

#include "AccountWin.h"

class CodeCoolDown;

// Log in with a phone number and the code the server sends to it: the code request with
// its cool-down, then device step, login, welcome, token, close.
class GameLogin2MobileWin : public AccountWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/login2mobile"

    explicit GameLogin2MobileWin(QQuickItem *container);

    void onGetCodeClickHandle();
    void onLoginClickHandle();
    void getCodeSuc();
    void getLoginSuc();
    void getTokenSuc();
    CodeCoolDown *coolDown() const { return m_coolDown; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

private:
    CodeCoolDown *m_coolDown = nullptr;
};
