/*
 * Gives SplashWin the logo image and a 1000 ms duration, and has buildNext() create PublicTipsWin
 * in GlobalConstant::openningContainer.
 */
#include "CompanyLogo.h"

#include "GlobalConstant.h"
#include "PublicTipsWin.h"

const QString CompanyLogo::URL_LOGO = QStringLiteral("images/logo.png");

CompanyLogo::CompanyLogo(QQuickItem *container) : SplashWin(container, URL_LOGO, 1000, false)
{
    setObjectName(QStringLiteral("CompanyLogo"));
}

void CompanyLogo::buildNext()
{
    new PublicTipsWin(GlobalConstant::openningContainer);
}
