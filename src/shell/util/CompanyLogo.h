#pragma once

#include "SplashWin.h"

// The maker's logo splash: "images/logo.png", held 1 s; it takes no input. Hands over to
// the notice splash PublicTipsWin.
class CompanyLogo : public SplashWin
{
    Q_OBJECT
public:
    static const QString URL_LOGO;
    explicit CompanyLogo(QQuickItem *container);

protected:
    void buildNext() override;
};
