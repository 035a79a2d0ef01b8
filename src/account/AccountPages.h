#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Web pages of the account windows (password recovery, user agreement, privacy statement),
// opened in the system browser. Only https addresses are opened; anything else is logged
// and dropped.
class AccountPages
{
public:
    AccountPages() = delete;

    // The platform's browser; tests replace it.
    static std::function<void(const QUrl &)> onOpenPage;

    // Opens the page; false when the address is not a valid https address.
    static bool open(const QString &address);
    // The password recovery page of this system.
    static QString findCodeAddress();
};
