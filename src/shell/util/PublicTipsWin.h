#pragma once

#include "SplashWin.h"

#include <functional>

// The notice splash: "images/tip_text.png", held 2 s; a tap anywhere skips it. Hands over
// to the title screen, which the game flow installs in onShowFrontCover.
class PublicTipsWin : public SplashWin
{
    Q_OBJECT
public:
    static const QString URL_SWF;
    // Builds the title screen in the given container (installed by the game flow).
    static std::function<void(QQuickItem *container)> onShowFrontCover;

    explicit PublicTipsWin(QQuickItem *container);
    // Acts as a tap on the splash (tests, automation).
    void tap() { onClickHandle(); }

protected:
    void buildNext() override;

private:
    void onClickHandle();
};
