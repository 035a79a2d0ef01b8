/*
 * Lays out a full-stage window and its scrolling list, leaving the rows and the response to a tap
 * to subclasses. Each layout pass scales the panel, fits the cover art, empties the list and calls
 * rebuildRows(), then hands the list to the scroller and to the RowPress. The RowPress reports a
 * release to onRowRelease(), which passes on only real taps to onRowTap(). The scroller is created
 * once, on the first layout with a list and a mask, and reused until the destructor.
 */
#include "FullStageWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "RowPress.h"
#include "InputGuard.h"
#include "TapTracker.h"
#include "util/EasingAction.h"
#include "util/MultiLoader.h"

#include <QQuickWindow>

FullStageWin::FullStageWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath)
{
    nBackgroundAlpha = 0.9;
    // The call goes through the virtual onRowRelease(), so a subclass can replace the tap rule.
    m_rows = new RowPress(this, [this](const QString &p, const QString &r, qint64 held, const QPointF &d) {
        onRowRelease(p, r, held, d);
    });
}

FullStageWin::~FullStageWin()
{
    delete nEasingAction;
}

void FullStageWin::setPosition()
{
    setScale(1);
    QQuickItem::setPosition(QPointF(0, 0));
    layoutStage();
}

// The mask is the caller's to keep between calls: null on the first call, which creates it, and
// reused afterwards. An item that is not a Movie is left untouched.
void FullStageWin::layoutCoverArt(QQuickItem *tank, QQuickItem *&mask, double W, double H)
{
    auto *art = qobject_cast<Movie *>(tank);
    if (!art)
        return;
    const bool landscape = W > H;
    art->gotoAndStop(landscape ? 1 : 2);
    DisplayTree::setScale(art, 1);
    const QSizeF n = DisplayTree::naturalSize(art);
    if (n.width() > 0 && n.height() > 0) {
        // Starts from the side that usually decides and switches to the other if a gap would
        // remain. Art of 1000 x 500 on a 1200 x 800 stage gives 1.2, but 500 * 1.2 = 600 is less
        // than 800, so k becomes 1.6. The art is then 1600 wide and sits at x = -200, cut equally
        // left and right; surplus height is cut at the bottom.
        double k = landscape ? W / n.width() : H / n.height();
        if (landscape && n.height() * k < H)
            k = H / n.height();
        if (!landscape && n.width() * k < W)
            k = W / n.width();
        DisplayTree::setScale(art, k);
        art->setPosition(QPointF((W - n.width() * k) / 2, 0));
    }
    // Cut to the stage by a transparent mask that ignores the pointer.
    if (!mask) {
        QQuickItem *parent = art->parentItem();
        mask = new QQuickItem(parent);
        mask->setObjectName(QStringLiteral("tankMask"));
        mask->setProperty("mouseEnabled", false);
        mask->setClip(true);
        // The mask takes over the art's place in the drawing order. stackBefore() works only
        // between siblings, so it has to come before the art moves into the mask.
        mask->setZ(art->z());
        mask->stackBefore(art);
        art->setParentItem(mask);
    }
    mask->setPosition(QPointF(0, 0));
    mask->setSize(QSizeF(W, H));
}

void FullStageWin::layoutStage()
{
    const double W = GlobalConstant::myStageWidth;
    const double H = GlobalConstant::myStageHeight;
    const bool landscape = W > H;
    if (nLoader) {
        nLoader->setScale(1);
        nLoader->setPosition(QPointF(0, 0));
    }
    if (QQuickItem *root = skin()) {
        root->setSize(QSizeF(W, H));
        // The art covers the stage, so a tap on it is no backdrop tap: the panel's close button
        // leads back.
        if (QQuickItem *tool = part(QStringLiteral("tool"))) {
            DisplayTree::setScale(tool, 1);
            const QSizeF n = DisplayTree::naturalSize(tool);
            // On a 1600 x 900 stage a panel 600 high gets 0.9 * 900 / 600 = 1.35 and shows 810
            // high.
            if (n.height() > 0)
                DisplayTree::setScale(tool, landscape ? 0.9 * H / n.height() : 0.8 * W / n.height());
            const QSizeF d = DisplayTree::displayedSize(tool);
            tool->setPosition(QPointF((W - d.width()) / 2, (H - d.height()) / 2));
        }
        layoutCoverArt(DisplayTree::find(root, QStringLiteral("tank")), m_mask, W, H);
        QQuickItem *content = part(QStringLiteral("tool.content"));
        QQuickItem *mask = part(QStringLiteral("tool.contentmask"));
        if (content) {
            // Every row goes, with the loads still on their way into it.
            const QList<QQuickItem *> old = content->childItems();
            for (QQuickItem *row : old) {
                // Detached at once, since deleteLater() acts only later and the old rows would
                // otherwise still be children while the new ones are built.
                row->setParentItem(nullptr);
                row->deleteLater();
            }
            content->setHeight(0);
            // With no scroller yet, the list is put at the mask's top directly; later passes do it
            // through the scroller, once the new rows are in.
            if (mask && !nEasingAction)
                content->setY(mask->y());
            rebuildRows(content);
            if (mask) {
                if (!nEasingAction)
                    nEasingAction = new EasingAction(content, mask);
                else {
                    nEasingAction->setContentY(mask->y());
                    nEasingAction->refreshScrollBar();
                }
            }
        }
        m_rows->setList(content, mask);
        if (isOnStage())
            initButtonEvent();
    }
    if (nBackground) {
        nBackground->setPosition(QPointF(0, 0));
        nBackground->setSize(QSizeF(W, H));
    }
    setSize(QSizeF(W, H));
}

void FullStageWin::initButtonEvent()
{
    wireButton(QStringLiteral("tool.close"), [this] { Dispose(); });
}

void FullStageWin::onAddedToStage()
{
    m_rows->listen(window());
}

// Listening stops before the rows go, so no release is matched against an emptied list. The
// scroller is disposed of here but deleted in the destructor.
void FullStageWin::onRemoveFromStage()
{
    m_rows->stopListening();
    if (QQuickItem *content = part(QStringLiteral("tool.content"))) {
        const QList<QQuickItem *> old = content->childItems();
        for (QQuickItem *row : old)
            row->setParentItem(nullptr);
    }
    if (nEasingAction)
        nEasingAction->Dispose();
}

// Press and release must name the same row, and an empty name means the press hit none. The name
// must be a plain number: "3" calls onRowTap(3), while a name that does not convert is ignored.
void FullStageWin::onRowRelease(const QString &pressed, const QString &released, qint64 heldMs, const QPointF &delta)
{
    if (pressed.isEmpty() || pressed != released)
        return;
    if (!TapTracker::isTap(0, QPointF(), heldMs, delta))
        return;
    bool ok = false;
    const int index = pressed.toInt(&ok);
    if (!ok)
        return;
    InputGuard::noteAction(); // the rest of this gesture is ignored
    onRowTap(index);
}
