/*
 * Runs a timed splash as a chain of callbacks: the picture's arrival starts a fade-in, the end of
 * the fade starts the hold timer, and the timeout starts the fade-out that ends in handOver(). A
 * tap on the background can jump straight to handOver() when skipping is allowed. Every path sets
 * m_isNext, which the later callbacks test before acting. Deletion hangs on leaving the parent
 * item, handled in itemChange().
 */
#include "SplashWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GameTimer.h"
#include "GlobalConstant.h"
#include "MultiLoader.h"
#include "Tween.h"

SplashWin::SplashWin(QQuickItem *container, const QString &picturePath, int holdMs, bool skippable)
    : mContainer(container), m_holdMs(holdMs), m_skippable(skippable)
{
    nBackground = new Backdrop(this);
    nBackground->setObjectName(QStringLiteral("nBackground"));
    nBackground->setColor(Qt::white);
    connect(nBackground, &Backdrop::tapped, this, [this] {
        if (m_skippable && m_onStage)
            handOver();
    });
    nLoader = new QQuickItem(this);
    nLoader->setObjectName(QStringLiteral("nLoader"));
    nLoader->setOpacity(0);
    setPosition();
    // The loader starts after setPosition(), so the background already fills the stage while the
    // picture is on its way.
    new MultiLoader(GlobalConstant::getFilePath2(picturePath), nLoader, 0, 0, 0, 0, 1, 0,
                    [this] { onPictureArrived(); }, this);
    if (container)
        setParentItem(container);
}

SplashWin::~SplashWin() = default;

void SplashWin::setPosition()
{
    setTransformOrigin(QQuickItem::TopLeft);
    setScale(GlobalConstant::myScale);
    QQuickItem::setPosition(QPointF(0, 0));
    onLoadComplete();
}

void SplashWin::onLoadComplete()
{
    // Stage sizes are divided by the scale because this item is itself scaled: a 1600 x 900 stage
    // at scale 2 gives a logical 800 x 450. The fallback to 1 avoids a division by zero.
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    const double logicalW = GlobalConstant::myStageWidth / scale;
    const double logicalH = GlobalConstant::myStageHeight / scale;
    if (!nLoader->childItems().isEmpty()) {
        QQuickItem *picture = nLoader->childItems().first();
        const QSizeF natural = DisplayTree::displayedSize(picture);
        nLoader->setTransformOrigin(QQuickItem::TopLeft);
        // Scale and size return to the picture's natural values first, so a repeated call does not
        // build on the previous fit.
        nLoader->setScale(1);
        nLoader->setSize(natural);
        const double ratio = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.3 : 0.5;
        GlobalConstant::fixWindow(nLoader, ratio);
        // The drawn size is width times scale; a drawn width of 200 on a logical 800 puts the
        // picture at x = 300.
        const double w = nLoader->width() * nLoader->scale();
        const double h = nLoader->height() * nLoader->scale();
        nLoader->setPosition(QPointF((logicalW - w) / 2, (logicalH - h) / 2));
    }
    nBackground->setPosition(QPointF(0, 0));
    nBackground->setSize(QSizeF(logicalW, logicalH));
    setSize(QSizeF(logicalW, logicalH));
}

void SplashWin::onPictureArrived()
{
    if (m_arrived || m_isNext)
        return;
    m_arrived = true;
    onLoadComplete();
    QPointer<SplashWin> self(this);
    // The completion holds a QPointer because the splash may be deleted before the fade ends.
    Tween::to(nLoader, 1.0, {{QStringLiteral("opacity"), 1.0}}, QStringLiteral("Circ.easeIn"), 0, [self] {
        if (!self || self->m_isNext)
            return;
        self->nTimer = new GameTimer(self->m_holdMs, true, self);
        connect(self->nTimer, &GameTimer::timeout, self, &SplashWin::onHoldTimerHandle);
        self->nTimer->start();
    });
}

void SplashWin::onHoldTimerHandle()
{
    if (nTimer) {
        nTimer->stop();
        nTimer->deleteLater();
        nTimer = nullptr;
    }
    if (m_isNext)
        return;
    QPointer<SplashWin> self(this);
    Tween::to(this, 1.0, {{QStringLiteral("opacity"), 0.0}}, QStringLiteral("Circ.easeIn"), 0, [self] {
        if (self)
            self->handOver();
    });
}

void SplashWin::handOver()
{
    if (m_isNext)
        return;
    // Set before anything else, so that a second tap or a late completion reaching handOver()
    // returns at once.
    m_isNext = true;
    stopAll();
    // The next screen is built before this one is closed.
    buildNext();
    Dispose();
}

void SplashWin::Dispose()
{
    GlobalConstant::closeMovieClip(this, mContainer);
}

void SplashWin::stopAll()
{
    if (nTimer) {
        nTimer->stop();
        nTimer->deleteLater();
        nTimer = nullptr;
    }
    Tween::killTweensOf(this);
    Tween::killTweensOf(nLoader);
}

void SplashWin::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // A null parent counts as removal only after the splash has been on stage.
    if (value.item) {
        m_onStage = true;
    } else if (m_onStage) {
        m_onStage = false;
        // Taken off the display (its own hand-over or an emptied layer): nothing more happens.
        m_isNext = true;
        stopAll();
        deleteLater();
    }
}
