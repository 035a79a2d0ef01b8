#include "MapViewCache.h"

#include "DisplayTree.h"
#include "SkinFactory.h"

#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace {
const QByteArray PIECE_QML = QByteArrayLiteral(
    "import QtQuick\nShaderEffectSource { live: false; hideSource: true; smooth: false; mipmap: false; recursive: false }");
const QByteArray WATCH_QML = QByteArrayLiteral("import QtQuick\nShaderEffectSource { live: true; smooth: false }");

int floorDiv(double v, int d)
{
    return int(std::floor(v / d));
}
} // namespace

MapViewCache::MapViewCache(QQuickItem *clip, QQuickItem *view, QQuickItem *frame, QQuickItem *ground)
    : QQuickItem(clip), m_clip(clip), m_view(view), m_frame(frame), m_ground(ground)
{
    setObjectName(QStringLiteral("nViewCache"));
    setTransformOrigin(QQuickItem::TopLeft);
    if (view)
        stackBefore(view);
    frame->setTransformOrigin(QQuickItem::TopLeft);
    ground->setTransformOrigin(QQuickItem::TopLeft);
    auto ask = [this] { polish(); };
    connect(view, &QQuickItem::xChanged, this, ask);
    connect(view, &QQuickItem::yChanged, this, ask);
    connect(view, &QQuickItem::scaleChanged, this, ask);
    connect(view, &QQuickItem::widthChanged, this, ask);
    connect(view, &QQuickItem::heightChanged, this, ask);
    connect(clip, &QQuickItem::widthChanged, this, ask);
    connect(clip, &QQuickItem::heightChanged, this, ask);
    if (QQuickItem *screen = clip->parentItem())
        connect(screen, &QQuickItem::scaleChanged, this, ask);
}

void MapViewCache::setActive(bool on)
{
    m_forced = true;
    if (on == m_active)
        return;
    m_active = on;
    if (!on)
        clear();
    placeFrame();
    polish();
}

void MapViewCache::placeFrame()
{
    if (!m_frame || !m_view || !m_clip)
        return;
    if (m_active) {
        m_frame->setParentItem(m_clip);
        m_frame->stackBefore(m_view);
    } else {
        m_frame->setParentItem(m_view);
        const QList<QQuickItem *> layers = m_view->childItems();
        if (!layers.isEmpty() && layers.first() != m_frame)
            m_frame->stackBefore(layers.first());
        m_frame->setScale(1);
        if (m_ground)
            m_ground->setScale(1);
    }
    m_frame->setPosition(QPointF(0, 0));
}

QPointF MapViewCache::sceneOf(const QQuickItem *item, QPointF local) const
{
    if (!item)
        return local;
    if (!m_active || !m_ground || !m_view || !DisplayTree::isAncestorOf(m_ground, item))
        return item->mapToScene(local);
    return m_view->mapToScene(item->mapToItem(m_ground, local));
}

QPointF MapViewCache::groundScenePoint(QPointF scenePos) const
{
    if (!m_active || !m_ground || !m_view)
        return scenePos;
    return m_ground->mapToScene(m_view->mapFromScene(scenePos));
}

void MapViewCache::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (m_window)
            m_window->disconnect(this);
        m_window = value.window;
        if (m_window) {
            connect(m_window, &QQuickWindow::beforeRendering, this, [this] { m_drawing = true; }, Qt::DirectConnection);
            connect(m_window, &QQuickWindow::afterRendering, this, [this] { m_drawing = false; }, Qt::DirectConnection);
            polish();
        }
    }
}

void MapViewCache::decide()
{
    if (m_forced || !window())
        return;
    // The renderer is known once the window's scene graph exists.
    const QSGRendererInterface *ri = window()->rendererInterface();
    if (!ri)
        return;
    m_forced = true;
    m_active = ri->graphicsApi() == QSGRendererInterface::Software && window()->effectiveDevicePixelRatio() == 1.0;
    placeFrame();
}

double MapViewCache::clipScale() const
{
    if (!m_clip)
        return 0;
    const QPointF a = m_clip->mapToScene(QPointF(0, 0)), b = m_clip->mapToScene(QPointF(1, 0));
    return b.x() - a.x();
}

void MapViewCache::clear()
{
    dropPieces();
    delete m_watch;
    m_watch = nullptr;
    m_watchTexture = nullptr;
    m_inSight = 0;
    m_scale = 0;
}

void MapViewCache::dropPieces()
{
    for (Piece *p : std::as_const(m_pieces)) {
        delete p->source;
        delete p;
    }
    m_pieces.clear();
    m_byKey.clear();
}

MapViewCache::Piece *MapViewCache::take(QList<Piece *> &spare)
{
    if (!spare.isEmpty())
        return spare.takeLast();
    QQuickItem *source = SkinFactory::createInline(PIECE_QML, this);
    if (!source)
        return nullptr;
    source->setObjectName(QStringLiteral("viewPiece"));
    source->setTransformOrigin(QQuickItem::TopLeft);
    source->setProperty("sourceItem", QVariant::fromValue<QQuickItem *>(m_frame.data()));
    source->setSize(QSizeF(PIECE, PIECE));
    auto *p = new Piece;
    p->source = source;
    p->fresh = true;
    m_pieces.append(p);
    return p;
}

void MapViewCache::polishLater()
{
    QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
}

bool MapViewCache::draw(Piece *p)
{
    // A new picture may miss its first frame (its source's own root can be made after it):
    // it stays due and is drawn again in the next.
    QMetaObject::invokeMethod(p->source, "scheduleUpdate");
    const bool again = p->fresh;
    p->drawnAt = again ? -1 : m_generation;
    p->fresh = false;
    return again;
}

void MapViewCache::watchGround()
{
    // One live picture of a single pixel of the ground: the scene graph draws it again after
    // every change anywhere in the ground and says so, which is when the pieces are stale.
    // The pieces themselves are never live: pictures sharing one source would keep marking
    // each other changed.
    if (!m_watch) {
        m_watch = SkinFactory::createInline(WATCH_QML, this);
        if (!m_watch)
            return;
        m_watch->setObjectName(QStringLiteral("groundWatch"));
        m_watch->setProperty("sourceItem", QVariant::fromValue<QQuickItem *>(m_ground.data()));
        m_watch->setProperty("sourceRect", QRectF(0, 0, 1, 1));
        m_watch->setProperty("textureSize", QSize(1, 1));
        m_watch->setSize(QSizeF(1, 1));
        m_watch->setPosition(QPointF(-8, -8)); // outside the clip
    }
    if (m_watchTexture)
        return;
    const QSGTextureProvider *provider = m_watch->textureProvider();
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    if (!texture)
        return;
    m_watchTexture = texture;
    connect(texture, SIGNAL(updateRequested()), this, SLOT(groundChanged()));
}

void MapViewCache::groundChanged()
{
    // Items change while the scene is synchronised; what is marked while it is drawn comes
    // from drawing the pieces themselves.
    if (m_drawing)
        return;
    ++m_generation;
    polishLater();
}

void MapViewCache::updatePolish()
{
    decide();
    if (!m_forced && window()) {
        // The scene graph is not up yet: ask again at the next frame.
        polishLater();
        return;
    }
    if (!m_active || !m_view || !m_frame || !m_ground || !m_clip)
        return;
    watchGround();
    const double cs = clipScale();
    const double zoom = m_view->scale();
    if (cs <= 0 || zoom <= 0)
        return;
    setScale(1 / cs);
    const double s = cs * zoom;
    if (std::abs(s - m_scale) > 1e-9) {
        m_frame->setScale(1 / cs);
        m_ground->setScale(s);
        if (m_scale > 0 && std::abs(s - m_stretchedTo) > 1e-9) {
            // A new zoom or screen scale: for one frame the pieces made for the old scale
            // show stretched where their part of the map now is, while the ground takes the
            // new scale; the new pieces are made in the next frame (a piece drawn in the frame
            // its ground changed scale would show the old scale).
            const double k = s / m_scale;
            const QPointF o = m_view->position() * cs;
            for (Piece *p : std::as_const(m_pieces)) {
                if (!p->assigned || p->drawnAt < 0) {
                    // Not drawn for its place: it would show another part of the map.
                    p->source->setPosition(QPointF(-4 * PIECE, -4 * PIECE));
                    continue;
                }
                p->source->setScale(k);
                p->source->setPosition(o + QPointF(p->key.x() * PIECE * k, p->key.y() * PIECE * k));
            }
            m_stretchedTo = s;
            polishLater();
            return;
        }
        // Every piece starts again.
        m_scale = s;
        m_stretchedTo = 0;
        for (Piece *p : std::as_const(m_pieces)) {
            p->assigned = false;
            p->source->setScale(1);
        }
        m_byKey.clear();
    }
    // A source without a size gives no picture: frame spans the map in screen pixels, ground
    // in its own units.
    m_frame->setSize(QSizeF(m_view->width() * s, m_view->height() * s));
    // The ground stands away from the screen: nothing drawn over the screen covers any of it
    // (the renderer leaves what is covered undrawn, and the pieces would show it so).
    m_frame->setPosition(QPointF(-m_frame->width() - OFFSTAGE, -m_frame->height() - OFFSTAGE));
    m_ground->setSize(m_view->size());
    // The map's origin and the sight, in screen pixels from the clip's corner.
    const QPointF o = m_view->position() * cs;
    const double w = m_clip->width() * cs, h = m_clip->height() * cs;
    const int nx = int(std::ceil(m_view->width() * s / PIECE)), ny = int(std::ceil(m_view->height() * s / PIECE));
    if (nx <= 0 || ny <= 0 || w <= 0 || h <= 0)
        return;
    const int i0 = std::max(0, floorDiv(-o.x(), PIECE)), i1 = std::min(nx - 1, floorDiv(w - 1 - o.x(), PIECE));
    const int j0 = std::max(0, floorDiv(-o.y(), PIECE)), j1 = std::min(ny - 1, floorDiv(h - 1 - o.y(), PIECE));
    const int a0 = std::max(0, i0 - 1), a1 = std::min(nx - 1, i1 + 1);
    const int b0 = std::max(0, j0 - 1), b1 = std::min(ny - 1, j1 + 1);
    auto inRing = [&](QPoint k) { return k.x() >= a0 && k.x() <= a1 && k.y() >= b0 && k.y() <= b1; };

    QList<Piece *> spare;
    for (Piece *p : std::as_const(m_pieces)) {
        if (p->assigned && !inRing(p->key)) {
            m_byKey.remove(p->key);
            p->assigned = false;
        }
        if (!p->assigned)
            spare.append(p);
    }
    const QPointF corner(std::round(o.x()), std::round(o.y()));
    Piece *ahead = nullptr;
    double aheadDistance = 0;
    bool again = false;
    m_inSight = 0;
    for (int j = b0; j <= b1; ++j) {
        for (int i = a0; i <= a1; ++i) {
            const QPoint key(i, j);
            Piece *p = m_byKey.value(key, nullptr);
            if (!p) {
                p = take(spare);
                if (!p)
                    return;
                p->key = key;
                p->assigned = true;
                p->drawnAt = -1;
                m_byKey.insert(key, p);
                p->source->setProperty("sourceRect", QRectF(i * PIECE, j * PIECE, PIECE, PIECE));
                p->source->setProperty("textureSize", QSize(PIECE, PIECE));
            }
            p->source->setPosition(corner + QPointF(i * PIECE, j * PIECE));
            const bool inSight = i >= i0 && i <= i1 && j >= j0 && j <= j1;
            m_inSight += inSight;
            if (p->drawnAt == m_generation)
                continue;
            if (inSight) {
                // In sight: drawn in this frame.
                again |= draw(p);
            } else {
                const double d = std::hypot(i - (i0 + i1) / 2.0, j - (j0 + j1) / 2.0);
                if (!ahead || d < aheadDistance) {
                    ahead = p;
                    aheadDistance = d;
                }
            }
        }
    }
    // Spare pieces wait outside the clip; hiding them would change what hides the ground
    // and so the ground itself.
    for (Piece *p : std::as_const(spare))
        p->source->setPosition(QPointF(-2 * PIECE, -2 * PIECE));
    if (again && !ahead)
        polishLater();
    if (ahead) {
        // One piece of the ring a frame, nearest first; the rest wait for the next frame.
        draw(ahead);
        ++m_aheadDrawn;
        polishLater();
    }
}
