#pragma once

#include "AccountWin.h"

// Log in with an account name and a password: device step, login, welcome, token, close.
// Links to the phone login, registration and the password recovery page.
class GameLoginWin : public AccountWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    static const QString URL_SWF_PATH; // "swfs/win/login"

    explicit GameLoginWin(QQuickItem *container);

    bool isPassword = true;
    void setPasswordStatus(bool masked);

    void onLoginClickHandle();
    void getLoginSuc();
    void getTokenSuc();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void getLogin();
};
