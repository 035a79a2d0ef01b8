/*
 * Sets up the splash with its picture and 2000 ms hold, passes a programmatic tap to the
 * backdrop's signal and ends by calling the installed title screen hook.
 */
#include "PublicTipsWin.h"

#include "Backdrop.h"
#include "GlobalConstant.h"

const QString PublicTipsWin::URL_SWF = QStringLiteral("images/tip_text.png");
std::function<void(QQuickItem *)> PublicTipsWin::onShowFrontCover;

PublicTipsWin::PublicTipsWin(QQuickItem *container) : SplashWin(container, URL_SWF, 2000, true)
{
    setObjectName(QStringLiteral("PublicTipsWin"));
}

void PublicTipsWin::onClickHandle()
{
    // Without a parent item the tap is ignored.
    if (parentItem())
        emit nBackground->tapped();
}

void PublicTipsWin::buildNext()
{
    if (onShowFrontCover)
        onShowFrontCover(GlobalConstant::openningContainer);
    else
        GlobalConstant::Log(QStringLiteral("title screen not installed"));
}
