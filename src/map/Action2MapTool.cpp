/*
 * Shows a map button that toggles the shared flag myActionStatus and makes the game resume or
 * pause to match. When the skin has loaded, onLoadComplete places it, shows the frame for the
 * present flag and wires the tap. Each tap runs through onActionTap and ends in
 * refreshRunningStatus, which reads the flag back.
 */
#include "Action2MapTool.h"

#include "DisplayTree.h"
#include "GameWin.h"
#include "GlobalConstant.h"
#include "MainGame.h"
#include "Movie.h"
#include "util/MultiLoader.h"

const QString Action2MapTool::URL_SWF = QStringLiteral("swfs/win/action2map");

Action2MapTool::Action2MapTool(QQuickItem *container) : MapWidget(container, URL_SWF, QStringLiteral("Action2MapTool"))
{
    if (container)
        setParentItem(container);
}

void Action2MapTool::onLoadComplete()
{
    QQuickItem *root = skin();
    if (!root)
        return;
    setPosition();
    refreshRunningStatus();
    GameWin::wireControl(this, DisplayTree::find(root, QStringLiteral("action")), {}, [this] { onActionTap(); });
}

void Action2MapTool::onActionTap()
{
    // The flag flips only if there is a MainGame to follow it; otherwise flag and frame stay as
    // they are.
    if (auto *game = dynamic_cast<MainGame *>(GlobalConstant::myMainGame)) {
        GlobalConstant::myActionStatus = !GlobalConstant::myActionStatus;
        if (GlobalConstant::myActionStatus)
            game->setRunningResume();
        else
            game->setRunningPause();
    }
    refreshRunningStatus();
}

void Action2MapTool::refreshRunningStatus()
{
    QQuickItem *root = skin();
    if (auto *m = root ? qobject_cast<Movie *>(DisplayTree::find(root, QStringLiteral("action"))) : nullptr)
        m->gotoAndStop(GlobalConstant::myActionStatus ? 1 : 2);
}

void Action2MapTool::setPosition()
{
    QQuickItem *root = skin();
    // Guards the divisions by the scale and by the skin's width below.
    if (!root || GlobalConstant::myScale <= 0 || root->width() <= 0)
        return;
    const double sw = GlobalConstant::myStageWidth / GlobalConstant::myScale;
    const double sh = GlobalConstant::myStageHeight / GlobalConstant::myScale;
    // The button's share of the stage width: 6% in landscape, 15% in portrait or on a square
    // stage. In landscape with sw = 1000 and a skin 120 wide, k = 60 / 120 = 0.5 and the left edge
    // lands at 1000 - 60 = 940.
    const double factor = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.06 : 0.15;
    const double k = sw * factor / root->width();
    DisplayTree::setScale(nLoader, k);
    QQuickItem::setPosition(QPointF(sw - root->width() * k, (sh - root->height() * k) / 2));
}

void Action2MapTool::Dispose()
{
    DisplayTree::remove(this, mContainer);
}
