#include "ThumbMapWin.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "MapDragSurface.h"
#include "Movie.h"
#include "util/ThumbMapMovie.h"
#include "StoryInfo.h"

#include <algorithm>

ThumbMapWin::ThumbMapWin(QQuickItem *container, const QString &swfPath) : GameWin(container, swfPath)
{
    nBackgroundAlpha = 0.6;
}

QQuickItem *ThumbMapWin::mapHolder() const { return part(QStringLiteral("content")); }

QQuickItem *ThumbMapWin::map() const { return ThumbMapMovie::rootOf(mapHolder()); }

QQuickItem *ThumbMapWin::mainCity() const { return ThumbMapMovie::mainCity(map()); }

void ThumbMapWin::setPosition()
{
    setScale(1);
    setTransformOrigin(QQuickItem::TopLeft);
    QQuickItem::setPosition(QPointF(0, 0));
    layout();
}

void ThumbMapWin::layout()
{
    const double W = GlobalConstant::myStageWidth, H = GlobalConstant::myStageHeight;
    setScale(1);
    setSize(QSizeF(W, H));
    if (nBackground) {
        nBackground->setPosition(QPointF(0, 0));
        nBackground->setSize(QSizeF(W, H));
    }
    QQuickItem *root = skin();
    if (!root)
        return;
    nLoader->setScale(1);
    nLoader->setPosition(QPointF(0, 0));
    nLoader->setSize(QSizeF(W, H));
    root->setSize(QSizeF(W, H));
    if (QQuickItem *bg = part(QStringLiteral("bg")))
        DisplayTree::setDisplayedSize(bg, W, H);
    const double k = W > H ? 0.1 : 0.2;
    const auto sizeButton = [&](QQuickItem *b) {
        DisplayTree::setScale(b, 1);
        const QSizeF n = DisplayTree::naturalSize(b);
        if (n.width() > 0)
            DisplayTree::setScale(b, k * W / n.width());
        const QSizeF d = DisplayTree::displayedSize(b);
        b->setY(H - d.height() - 20);
        return d;
    };
    double right = W - 20;
    for (const QString &name : rightButtons()) {
        QQuickItem *b = DisplayTree::find(root, name);
        if (!b)
            continue;
        const QSizeF d = sizeButton(b);
        b->setX(int(right - d.width()));
        right = int(b->x()) - 20;
    }
    double left = 20;
    for (const QString &name : leftButtons()) {
        QQuickItem *b = DisplayTree::find(root, name);
        if (!b)
            continue;
        const QSizeF d = sizeButton(b);
        b->setX(left);
        left += d.width() + 20;
    }
    layoutExtras(W, H);
    if (isOnStage())
        initButtonEvent();
    if (QQuickItem *mask = part(QStringLiteral("contentmask"))) {
        mask->setPosition(QPointF(0, 0));
        mask->setSize(QSizeF(W, H));
        mask->setClip(true);
        if (QQuickItem *content = mapHolder(); content && content->parentItem() != mask) {
            content->setParentItem(mask);
            content->setPosition(QPointF(0, 0));
        }
        if (!m_surface) {
            m_surface = new MapDragSurface(mask);
            m_surface->setZ(-1);
            m_surface->onPress = [this](const QPointF &p) {
                QQuickItem *m = map();
                QQuickItem *mk = part(QStringLiteral("contentmask"));
                m_dragging = false;
                if (m && mk && mapHolder()) {
                    const double ex = m->width() * mapHolder()->scale() - mk->width();
                    const double ey = m->height() * mapHolder()->scale() - mk->height();
                    m_dragging = ex > 0 || ey > 0;
                    m_dragFrom = p;
                    m_mapFrom = mapHolder()->position();
                }
                onMapPress(p);
            };
            m_surface->onMove = [this](const QPointF &p) {
                QQuickItem *m = map();
                QQuickItem *mk = part(QStringLiteral("contentmask"));
                if (!m_dragging || !m || !mk)
                    return;
                const double s = mapHolder()->scale();
                const double ex = std::max(0.0, m->width() * s - mk->width());
                const double ey = std::max(0.0, m->height() * s - mk->height());
                const QPointF to = m_mapFrom + (p - m_dragFrom);
                mapHolder()->setPosition(QPointF(std::clamp(to.x(), -ex, 0.0), std::clamp(to.y(), -ey, 0.0)));
            };
            m_surface->onRelease = [this](const QPointF &p) {
                m_dragging = false;
                onMapRelease(p);
            };
            m_surface->onWheel = [this](double steps) {
                if (GlobalConstant::isDesktop())
                    wheelZoom(steps);
            };
            m_surface->onPinch = [this](double factor) {
                if (GlobalConstant::isPhone())
                    pinchZoom(factor);
            };
        }
        m_surface->setSize(QSizeF(W, H));
    }
    loadMap();
}

void ThumbMapWin::loadMap()
{
    QQuickItem *content = mapHolder();
    if (!content || !GlobalConstant::dataStoryInfo)
        return;
    ThumbMapMovie::load(content, GlobalConstant::dataStoryInfo->nCityThumbMap, [this](QQuickItem *m) {
        if (!m)
            return;
        m->setEnabled(false); // its parts take no pointer input: the surface below does
        const double W = GlobalConstant::myStageWidth, H = GlobalConstant::myStageHeight;
        if (m->width() > 0 && m->height() > 0)
            nFullScreenScale = std::min(W / m->width(), H / m->height());
        onMapArrived(m);
    }, this);
}

void ThumbMapWin::clampMap()
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    QQuickItem *mask = part(QStringLiteral("contentmask"));
    if (!content || !m || !mask)
        return;
    const double s = content->scale();
    const double x = std::min(0.0, std::max(mask->width() - m->width() * s, content->x()));
    const double y = std::min(0.0, std::max(mask->height() - m->height() * s, content->y()));
    content->setPosition(QPointF(x, y));
}

void ThumbMapWin::setMainCityShown(bool shown)
{
    if (QQuickItem *mc = mainCity()) {
        mc->setVisible(shown);
        mc->setOpacity(shown ? 1 : 0);
    }
}

void ThumbMapWin::applyView()
{
    if (auto *fs = qobject_cast<Movie *>(part(QStringLiteral("fullscreen"))))
        fs->gotoAndStop(isFull ? 2 : 1);
    QQuickItem *content = mapHolder();
    if (!content || !map())
        return;
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(isFull ? nFullScreenScale : nScale);
    setMainCityShown(!isFull && nScale > nFullScreenScale);
    placeMap();
}

void ThumbMapWin::wheelZoom(double delta)
{
    if (isFull || !map())
        return;
    rememberView();
    nScale = std::min(nMaxScale, std::max(nMinScale, nScale + delta * 0.1));
    applyView();
}

void ThumbMapWin::pinchZoom(double factor)
{
    if (isFull || !map() || !(factor > 0))
        return;
    rememberView();
    nScale = std::min(nMaxScale, std::max(nMinScale, nScale * factor));
    applyView();
}

void ThumbMapWin::toggleFullView()
{
    if (!isFull)
        rememberView();
    isFull = !isFull;
    applyView();
}

void ThumbMapWin::initButtonEvent()
{
    wireButton(QStringLiteral("close"), [this] { Dispose(); });
    wireButton(QStringLiteral("fullscreen"), [this] { toggleFullView(); });
}

void ThumbMapWin::onBackgroundClickHandle()
{
    if (skin() && part(QStringLiteral("close")))
        return;
    GameWin::onBackgroundClickHandle();
}

void ThumbMapWin::onRemoveFromStage() { GlobalConstant::showInformationWin(); }
