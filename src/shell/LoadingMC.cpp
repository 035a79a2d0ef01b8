/*
 * Builds the loading overlay and fits it to the stage: the constructor creates the background and
 * the panel, writes the text and lays both out before the item joins its container. Layout works
 * in logical units, that is stage pixels divided by the stage scale. Once the item loses its
 * parent it schedules its own deletion, so closing needs no separate delete.
 */
#include "LoadingMC.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "SkinFactory.h"

namespace {
const QString kLayout = QStringLiteral("swfs/main/loading");
}

LoadingMC::LoadingMC(QQuickItem *container, const QString &text) : mContainer(container), m_text(text)
{
    setObjectName(QStringLiteral("LoadingMC"));
    mAlphaBackground = new Backdrop(this);
    mAlphaBackground->setObjectName(QStringLiteral("mAlphaBackground"));
    mAlphaBackground->setColor(QColor(0, 0, 0, 110));
    const QString file = GlobalConstant::getFilePath2(kLayout + QStringLiteral(".qml"));
    if (!file.isEmpty())
        mLoading = SkinFactory::create(file, this);
    // An empty item stands in when no panel could be made, so the later calls need no null test;
    // its width of 0 makes setPosition leave the panel alone.
    if (!mLoading)
        mLoading = new QQuickItem(this);
    mLoading->setObjectName(QStringLiteral("mLoading"));
    setLoadingText(text);
    setPosition();
    if (container)
        setParentItem(container);
}

void LoadingMC::setLoadingText(const QString &text)
{
    m_text = text;
    if (QQuickItem *field = DisplayTree::part(mLoading, QStringLiteral("txtInfo")))
        GlobalConstant::setText(field, text);
}

void LoadingMC::setPosition()
{
    const double scale = GlobalConstant::myScale > 0 ? GlobalConstant::myScale : 1;
    setTransformOrigin(QQuickItem::TopLeft);
    setScale(scale);
    QQuickItem::setPosition(QPointF(0, 0));
    const double logicalW = GlobalConstant::myStageWidth / scale;
    const double logicalH = GlobalConstant::myStageHeight / scale;
    setSize(QSizeF(logicalW, logicalH));
    if (mLoading && mLoading->width() > 0) {
        // On a 2048 x 1024 stage at scale 1 the panel becomes 409.6 wide; a layout 800 wide is
        // scaled by 0.512 and placed at x 819.2.
        const double share = GlobalConstant::myStageWidth > GlobalConstant::myStageHeight ? 0.2 : 0.5;
        const double w = logicalW * share;
        const double factor = w / mLoading->width();
        mLoading->setTransformOrigin(QQuickItem::TopLeft);
        mLoading->setScale(factor);
        mLoading->setPosition(QPointF((logicalW - w) / 2, (logicalH - mLoading->height() * factor) / 2));
    }
    mAlphaBackground->setPosition(QPointF(0, 0));
    mAlphaBackground->setSize(QSizeF(logicalW, logicalH));
}

void LoadingMC::Dispose()
{
    GlobalConstant::closeMovieClip(this, mContainer);
}

void LoadingMC::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Deletion is deferred because the item is still inside its own change notification here.
    if (change == ItemParentHasChanged && !value.item)
        deleteLater();
}
