/*
 * Plays one animation clip over the battle and then hands control on. The constructor subscribes
 * to the frame pump before it starts the window, so the per-frame check also runs when loading
 * yields no skin. A loaded skin has its clip picked and laid out; from then on onFrame() does any
 * pending layout and disposes of the window at the clip's last frame, and removal from the stage
 * runs the continuation.
 */
#include "ShowBattleActionWin.h"

#include "DisplayTree.h"
#include "FramePump.h"
#include "GlobalConstant.h"
#include "Movie.h"

const QString ShowBattleActionWin::URL_SWF = QStringLiteral("swfs/win/battleaction");

namespace {
// The `action` clip of the frame shown now (the hidden frames' clips are passed over).
Movie *shownAction(QQuickItem *root)
{
    // Depth-first with an explicit stack. A hidden item is dropped together with its whole
    // subtree, which keeps out clips nested under it.
    QList<QQuickItem *> stack{root};
    while (!stack.isEmpty()) {
        QQuickItem *it = stack.takeLast();
        if (!it->isVisible())
            continue;
        if (it != root && it->objectName() == QLatin1String("action"))
            if (auto *m = qobject_cast<Movie *>(it))
                return m;
        for (QQuickItem *c : it->childItems())
            stack.append(c);
    }
    return nullptr;
}
} // namespace

ShowBattleActionWin::ShowBattleActionWin(QQuickItem *container, int frame, std::function<void()> onDone)
    : GameWin(container, URL_SWF), nFrame(frame), nFunction(std::move(onDone))
{
    setObjectName(QStringLiteral("ShowBattleActionWin"));
    nBackgroundAlpha = 0;
    connect(&FramePump::instance(), &FramePump::frame, this, &ShowBattleActionWin::onFrame);
    startWindow();
}

void ShowBattleActionWin::onSkinLoadEnded()
{
    if (!skin()) {
        m_missing = true;
        return;
    }
    onLoadComplete();
    layout();
}

void ShowBattleActionWin::fillSkin()
{
    QQuickItem *root = skin();
    if (auto *m = qobject_cast<Movie *>(root))
        m->gotoAndStop(nFrame);
    m_action = shownAction(root);
    if (m_action) {
        m_action->setLoops(false);
        m_action->gotoAndPlay(1);
    } else {
        m_missing = true;
    }
    m_layoutDirty = true;
}

void ShowBattleActionWin::layout()
{
    QQuickItem *root = skin();
    if (!root || !nLoader)
        return;
    m_layoutDirty = false;
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    const double w = GlobalConstant::myStageWidth / scale, h = GlobalConstant::myStageHeight / scale;
    // On a 1200 x 800 stage at scale 1 the target is 600, so a skin 300 wide gets k = 2 and x =
    // (1200 - 600) / 2 = 300.
    const double target = (GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.5 : 0.9) * w;
    const double k = target / std::max(1.0, root->width());
    nLoader->setScale(k);
    nLoader->setPosition(QPointF((w - root->width() * k) / 2, (h - root->height() * k) / 2));
}

void ShowBattleActionWin::onFrame()
{
    if (!isOnStage())
        return;
    if (m_layoutDirty)
        layout();
    if (m_missing || !m_action || m_action->currentFrame() >= m_action->totalFrames())
        Dispose();
}

void ShowBattleActionWin::onRemoveFromStage()
{
    disconnect(&FramePump::instance(), &FramePump::frame, this, &ShowBattleActionWin::onFrame);
    m_action.clear();
    // Emptied before the call, so a continuation that leads back here cannot run twice.
    if (auto f = std::exchange(nFunction, nullptr))
        f();
}
