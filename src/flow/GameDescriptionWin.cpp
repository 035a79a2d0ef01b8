/*
 * Shows the help pages as a movie with one page per frame, so turning a page means stopping at the
 * neighbouring frame. Each layout pass with a skin sizes the buttons and loads the book for the
 * current orientation afresh, which also returns the reader to the first page. The book is looked
 * up in its holder on every use instead of being remembered, because a new layout replaces it.
 */
#include "GameDescriptionWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Movie.h"
#include "util/MultiLoader.h"

#include <QPointer>

const QString GameDescriptionWin::URL_SWF_A = QStringLiteral("swfs/help/helpA");
const QString GameDescriptionWin::URL_SWF_B = QStringLiteral("swfs/help/helpB");

GameDescriptionWin::GameDescriptionWin(QQuickItem *container)
    : GameWin(container, QStringLiteral("swfs/win/gamedescription"))
{
    setObjectName(QStringLiteral("GameDescriptionWin"));
    nBackgroundAlpha = 0.8;
    startWindow();
    // The skin lies over the whole stage: only the help pages themselves (once they have
    // arrived) and the buttons keep a press from the backdrop.
    if (nBackground)
        nBackground->setKeepOut(nullptr);
    setPosition();
}

// The window is scaled from its top left corner, so layout() has to work in stage sizes divided by
// the same factor. Both fall back to 1 when myScale is not positive; change one only with the
// other.
void GameDescriptionWin::setPosition()
{
    setScale(GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1);
    setTransformOrigin(QQuickItem::TopLeft);
    QQuickItem::setPosition(QPointF(0, 0));
    layout();
}

// Null until the book has arrived, and also when the loaded item is no Movie; the page buttons
// then do nothing.
Movie *GameDescriptionWin::book() const
{
    QQuickItem *content = part(QStringLiteral("content"));
    if (!content || content->childItems().isEmpty())
        return nullptr;
    return qobject_cast<Movie *>(content->childItems().first());
}

void GameDescriptionWin::layout()
{
    // With myScale 1.5 a stage 1200 wide gives W = 800, which the window's own scale brings back
    // to 1200 on screen.
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    const double W = GlobalConstant::myStageWidth / scale;
    const double H = GlobalConstant::myStageHeight / scale;
    const bool wide = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight;
    if (nBackground) {
        nBackground->setPosition(QPointF(0, 0));
        nBackground->setSize(QSizeF(W, H));
    }
    setSize(QSizeF(W, H));
    QQuickItem *root = skin();
    if (!root)
        return;
    nLoader->setScale(1);
    nLoader->setPosition(QPointF(0, 0));
    root->setSize(QSizeF(W, H));
    GlobalConstant::setText(part(QStringLiteral("close.content")), QStringLiteral("关闭"));
    // Buttons take a tenth of the width in landscape and three tenths in portrait: for W = 800
    // that is 80 or 240.
    const double buttonW = (wide ? 0.1 : 0.3) * W;
    // Scales the button to buttonW with its aspect kept and returns the size it then shows at,
    // which the callers need to place it against the right and bottom edges.
    auto size = [buttonW](QQuickItem *b) {
        if (!b)
            return QSizeF();
        DisplayTree::setScale(b, 1);
        const QSizeF n = DisplayTree::naturalSize(b);
        if (n.width() > 0)
            DisplayTree::setScale(b, buttonW / n.width());
        return DisplayTree::displayedSize(b);
    };
    if (QQuickItem *close = part(QStringLiteral("close"))) {
        const QSizeF d = size(close);
        close->setPosition(QPointF((W - d.width()) / 2, H - d.height() - 40));
    }
    if (QQuickItem *last = part(QStringLiteral("last"))) {
        const QSizeF d = size(last);
        last->setPosition(QPointF(20, H - d.height() - 20));
    }
    if (QQuickItem *next = part(QStringLiteral("next"))) {
        const QSizeF d = size(next);
        next->setPosition(QPointF(W - d.width() - 20, H - d.height() - 20));
    }
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (mask) {
        mask->setPosition(QPointF(0, 0));
        mask->setSize(QSizeF(W, H));
    }
    if (QQuickItem *content = part(QStringLiteral("content"))) {
        // One book at a time: the old one and any load on its way are dropped.
        MultiLoader::resetHolder(content);
        // Undoes any scale the previous book left on the holder, so the new one is fitted from 1.
        DisplayTree::setScale(content, 1);
        content->setPosition(mask ? mask->position() : QPointF(0, 0));
        m_bookPath = wide ? URL_SWF_A : URL_SWF_B;
        // The holder may be destroyed before the load ends; the QPointer then reads null and the
        // callback returns without touching it.
        QPointer<QQuickItem> guard(content);
        new MultiLoader(GlobalConstant::getFilePath2(m_bookPath + QStringLiteral(".qml")), content, 0, 0, 0, 0, 1, 0,
                        [this, guard, W, H] {
                            if (!guard || guard->childItems().isEmpty())
                                return;
                            QQuickItem *clip = guard->childItems().first();
                            if (auto *m = qobject_cast<Movie *>(clip))
                                m->gotoAndStop(1);
                            // A QQuickItem does not take its size from its children, so the holder
                            // is given the book's size before it is fitted and measured.
                            guard->setSize(QSizeF(clip->width(), clip->height()));
                            // A tap on a page turns nothing and closes nothing.
                            if (nBackground)
                                nBackground->setKeepOut(guard);
                            GlobalConstant::fixWindow(guard, 0.9);
                            // Measured after the fitting, since centring needs the final size: a
                            // book shown 600 wide in W = 800 sits at x = 100.
                            const QSizeF d = DisplayTree::displayedSize(guard);
                            guard->setPosition(QPointF((W - d.width()) / 2, (H - d.height()) / 2));
                        },
                        this);
    }
    // Repeated on each pass because the skin may arrive only after the window is on the stage.
    if (isOnStage())
        initButtonEvent();
}

// Stops at frame 1 without wrapping round to the end.
void GameDescriptionWin::showPrevious()
{
    if (Movie *m = book(); m && m->currentFrame() > 1)
        m->gotoAndStop(m->currentFrame() - 1);
}

// Stops at the final frame: in a book of five pages, a tap on page 5 changes nothing.
void GameDescriptionWin::showNext()
{
    if (Movie *m = book(); m && m->currentFrame() < m->totalFrames())
        m->gotoAndStop(m->currentFrame() + 1);
}

// The button named "last" goes back one page; it does not jump to the end of the book.
void GameDescriptionWin::initButtonEvent()
{
    wireStepButton(QStringLiteral("last"), [this] { showPrevious(); });
    wireStepButton(QStringLiteral("next"), [this] { showNext(); });
    wireButton(QStringLiteral("close"), [this] { Dispose(); });
}
