#pragma once

#include "GameWin.h"

#include <functional>

// What the login, phone-login and registration windows share: the lighter backdrop, the
// device serial step before a login or registration, the welcome message, and the links
// to registration and to the password recovery page.
class AccountWin : public GameWin
{
    Q_OBJECT
public:
    // "亲爱的用户" + account name + "，欢迎您来到" + the game title + "的世界！".
    static QString welcomeText(const QString &memberId);
    // Opens the registration: on iOS the notice first (its confirmation opens the form),
    // elsewhere the form directly.
    static void openRegistration();

protected:
    AccountWin(QQuickItem *container, const QString &swfPath);

    // Runs next once the device has a serial from the server; when it has none the device
    // is registered first. A failed registration leaves the window open with its texts.
    void withDevice(std::function<void()> next);
    // Wires the shared links: "register" (closes this window) and "find" (stays open).
    void wireSharedLinks();
    // The caption part "content" of a button.
    void setCaption(const QString &button, const QString &text);
    // Shows frame 2 of a two-frame part on iOS, frame 1 elsewhere.
    void setSystemFrame(const QString &part);
};
