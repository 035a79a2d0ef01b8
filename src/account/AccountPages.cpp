/*
 * Checks a configured web address before handing it to a replaceable browser hook, and picks the
 * password recovery address for the running system.
 */
#include "AccountPages.h"

#include "GlobalConstant.h"

#include <QDesktopServices>

std::function<void(const QUrl &)> AccountPages::onOpenPage = [](const QUrl &url) { QDesktopServices::openUrl(url); };

bool AccountPages::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // QUrl lower-cases the scheme, so an upper-case HTTPS passes, while http, a relative path or
    // an https address without a host is refused.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        GlobalConstant::Log(QStringLiteral("account page: not an https address in the settings"));
        return false;
    }
    if (onOpenPage)
        onOpenPage(url);
    return true;
}

QString AccountPages::findCodeAddress()
{
    return GlobalConstant::myOS == GlobalConstant::OS_IOS ? GlobalConstant::URL_FINDCODE_IOS()
                                                          : GlobalConstant::URL_FINDCODE();
}
