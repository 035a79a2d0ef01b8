/*
 * Fits a window to the whole stage and shows the scenario's thumb map in it, with zoom, drag and a
 * full view. layout sizes the skin, lines up the buttons, creates the input surface once and then
 * loads the map; onMapArrived hands the loaded map to the subclass. From there the view hangs on
 * nScale and isFull, which applyView turns into the holder's scale and position. The scale has to
 * be set before the position, because clamping and centring both measure the map at the holder's
 * current scale.
 */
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
    // Buttons take a tenth of the width on a landscape stage and a fifth otherwise. At 1920 by
    // 1080 each is 192 wide, so one with a natural width of 96 is scaled by 2.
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
    // Right-hand buttons run inwards from the edge: with W 1920 and width 192 the first stands at
    // 1708 and the second at 1496. A name the skin lacks takes up no space.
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
    // Runs at each layout on stage, so an override of initButtonEvent must bear being called
    // repeatedly.
    if (isOnStage())
        initButtonEvent();
    if (QQuickItem *mask = part(QStringLiteral("contentmask"))) {
        mask->setPosition(QPointF(0, 0));
        mask->setSize(QSizeF(W, H));
        mask->setClip(true);
        // The holder must be a child of the mask for the clip to cut it. The parent test keeps a
        // later layout from throwing away the position the user dragged it to.
        if (QQuickItem *content = mapHolder(); content && content->parentItem() != mask) {
            content->setParentItem(mask);
            content->setPosition(QPointF(0, 0));
        }
        if (!m_surface) {
            m_surface = new MapDragSurface(mask);
            // Lies behind the map, so the surface gets what the disabled map lets through.
            m_surface->setZ(-1);
            m_surface->onPress = [this](const QPointF &p) {
                QQuickItem *m = map();
                m_dragging = false;
                if (m && mapHolder()) {
                    const QRectF area = viewArea();
                    const double ex = m->width() * mapHolder()->scale() - area.width();
                    const double ey = m->height() * mapHolder()->scale() - area.height();
                    // Dragging starts only if the scaled map is larger than the view in at least
                    // one direction; the press is reported either way.
                    m_dragging = ex > 0 || ey > 0;
                    m_dragFrom = p;
                    m_mapFrom = mapHolder()->position();
                }
                onMapPress(p);
            };
            m_surface->onMove = [this](const QPointF &p) {
                if (!m_dragging || !map())
                    return;
                // Measured from the press, not from the last move, so after pushing past an edge
                // the map is again under the pointer once it comes back.
                mapHolder()->setPosition(clampedPosition(m_mapFrom + (p - m_dragFrom)));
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
        const QRectF area = viewArea();
        // The smaller ratio makes the whole map fit: 2000 by 1000 in a view of 1000 by 800 gives
        // 0.5. It is set before onMapArrived because viewScale needs it.
        if (m->width() > 0 && m->height() > 0)
            nFullScreenScale = std::min(area.width() / m->width(), area.height() / m->height());
        onMapArrived(m);
    }, this);
}

QRectF ThumbMapWin::viewArea() const
{
    return QRectF(0, 0, GlobalConstant::myStageWidth, GlobalConstant::myStageHeight);
}

double ThumbMapWin::zoomFloor() const
{
    QQuickItem *m = map();
    if (!m || m->width() <= 0 || m->height() <= 0)
        return nMinScale;
    const QRectF area = viewArea();
    // The larger ratio makes the map cover the view, so zooming out leaves no empty strip: 2000 by
    // 1000 in 1000 by 800 gives 0.8, against 0.5 for the full view.
    return std::max(nMinScale, std::max(area.width() / m->width(), area.height() / m->height()));
}

double ThumbMapWin::zoomCeiling() const
{
    // A small map can have a floor above 1, and the ceiling then rises with it: a maximum of 2 and
    // a floor of 1.5 allow 3.
    return std::max(nMaxScale, nMaxScale * zoomFloor());
}

double ThumbMapWin::zoomed(double scale) const
{
    return std::min(zoomCeiling(), std::max(zoomFloor(), scale));
}

double ThumbMapWin::viewScale() const
{
    return isFull ? nFullScreenScale : zoomed(nScale);
}

QPointF ThumbMapWin::clampedPosition(const QPointF &position) const
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    if (!content || !m)
        return position;
    const QRectF area = viewArea();
    const double s = content->scale();
    const double w = m->width() * s, h = m->height() * s;
    // A map 1600 wide in a view from 0 to 1000 may stand between -600 and 0. A narrower one is
    // pinned to the left edge, which also keeps std::clamp from getting a lower bound above the
    // upper.
    const double x = w > area.width() ? std::clamp(position.x(), area.right() - w, area.left()) : area.left();
    const double y = h > area.height() ? std::clamp(position.y(), area.bottom() - h, area.top()) : area.top();
    return QPointF(x, y);
}

void ThumbMapWin::clampMap()
{
    if (QQuickItem *content = mapHolder(); content && map())
        content->setPosition(clampedPosition(content->position()));
}

void ThumbMapWin::centreMap()
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    if (!content || !m)
        return;
    const QRectF area = viewArea();
    const double s = content->scale();
    // May leave equal margins: a map shown at 1000 by 500 in a view of 1000 by 800 lands at (0,
    // 150).
    content->setPosition(area.center() - QPointF(m->width() * s / 2, m->height() * s / 2));
}

void ThumbMapWin::refitToViewArea()
{
    QQuickItem *content = mapHolder();
    QQuickItem *m = map();
    if (!content || !m || m->width() <= 0 || m->height() <= 0)
        return;
    const QRectF area = viewArea();
    nFullScreenScale = std::min(area.width() / m->width(), area.height() / m->height());
    if (isFull) {
        applyView();
        return;
    }
    // Outside the full view the current scale is kept unless the new area needs a larger one to
    // stay covered.
    content->setScale(std::max(content->scale(), zoomFloor()));
    clampMap();
}

void ThumbMapWin::placeMap()
{
    if (isFull)
        centreMap();
    else
        clampMap();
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
    // The position arithmetic takes the holder's position as the map's top left corner, which
    // holds under scaling only with this origin.
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(viewScale());
    // The city overlays appear only when the map is shown larger than in the full view.
    setMainCityShown(!isFull && viewScale() > nFullScreenScale);
    placeMap();
}

void ThumbMapWin::wheelZoom(double delta)
{
    if (isFull || !map())
        return;
    rememberView();
    // nScale is brought into range before the step is added. A stored 0.5 with a floor of 0.8 goes
    // to 0.9 at one notch; otherwise it would reach 0.6 and be pushed back to 0.8 with no visible
    // zoom.
    nScale = zoomed(zoomed(nScale) + delta * 0.1);
    applyView();
}

void ThumbMapWin::pinchZoom(double factor)
{
    // The negated test also refuses a NaN factor, which would otherwise end up in nScale.
    if (isFull || !map() || !(factor > 0))
        return;
    rememberView();
    nScale = zoomed(zoomed(nScale) * factor);
    applyView();
}

void ThumbMapWin::toggleFullView()
{
    // Called before isFull flips and only when leaving the normal view, so the full view is never
    // what gets remembered. nScale stays untouched, and the way back returns to the same zoom.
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
    // With a close button in the skin, a click on the backdrop does nothing; without one it goes
    // to the base class.
    if (skin() && part(QStringLiteral("close")))
        return;
    GameWin::onBackgroundClickHandle();
}

void ThumbMapWin::onRemoveFromStage() { GlobalConstant::showInformationWin(); }
