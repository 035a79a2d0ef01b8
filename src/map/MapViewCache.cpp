#include "MapViewCache.h"

#include "DisplayTree.h"
#include "PaintedTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

namespace {
int floorDiv(double v, int d)
{
    return int(std::floor(v / d));
}

// The pictures on the screen: the pieces of the previous zoom (stretched) below those of the
// current one.
class PiecesNode : public QSGNode
{
public:
    struct Entry
    {
        QSGImageNode *node = nullptr;
        QSGTexture *texture = nullptr;
        bool old = false;
    };
    QSGNode oldLayer, newLayer;
    QHash<quint64, Entry> entries;

    PiecesNode()
    {
        oldLayer.setFlag(QSGNode::OwnedByParent, false);
        newLayer.setFlag(QSGNode::OwnedByParent, false);
        appendChildNode(&oldLayer);
        appendChildNode(&newLayer);
    }
    ~PiecesNode() override
    {
        for (Entry &e : entries) {
            delete e.node;
            delete e.texture;
        }
        removeAllChildNodes();
    }
    void drop(quint64 id)
    {
        const auto it = entries.find(id);
        if (it == entries.end())
            return;
        delete it->node; // takes itself off its layer
        delete it->texture;
        entries.erase(it);
    }
};
} // namespace

MapViewCache::MapViewCache(QQuickItem *clip, QQuickItem *view, QQuickItem *frame, QQuickItem *ground)
    : QQuickItem(clip), m_clip(clip), m_view(view), m_frame(frame), m_ground(ground)
{
    setObjectName(QStringLiteral("nViewCache"));
    setFlag(ItemHasContents, true);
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

MapViewCache::~MapViewCache()
{
    clear();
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
        // Off the window: the items are drawn by the pieces only.
        m_frame->setParentItem(nullptr);
        if (!m_tree && m_ground) {
            m_tree = std::make_unique<PaintedTree>(m_ground);
            connect(m_tree.get(), &PaintedTree::changed, this, &MapViewCache::groundChanged);
        }
    } else {
        m_frame->setParentItem(m_view);
        const QList<QQuickItem *> layers = m_view->childItems();
        if (!layers.isEmpty() && layers.first() != m_frame)
            m_frame->stackBefore(layers.first());
    }
    m_frame->setScale(1);
    m_frame->setPosition(QPointF(0, 0));
    if (m_ground) {
        m_ground->setScale(1);
        m_ground->setPosition(QPointF(0, 0));
    }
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
            disconnect(m_window, &QWindow::screenChanged, this, nullptr);
        m_window = value.window;
        // Another screen may have another pixel ratio: the pieces are drawn again for it.
        if (m_window)
            connect(m_window, &QWindow::screenChanged, this, [this] { polish(); });
        // A new scene keeps no picture: every piece is drawn again.
        for (Piece *p : std::as_const(m_pieces))
            p->shown = false, p->stale = true;
        qDeleteAll(m_old);
        m_old.clear();
        if (m_window)
            polish();
    }
}

void MapViewCache::decide()
{
    if (m_forced || !window())
        return;
    // Decided once the window's scene graph exists (its pixel ratio is known then).
    const QSGRendererInterface *ri = window()->rendererInterface();
    if (!ri)
        return;
    m_forced = true;
    m_active = true;
    placeFrame();
}

double MapViewCache::clipScale() const
{
    if (!m_clip)
        return 0;
    const QPointF a = m_clip->mapToScene(QPointF(0, 0)), b = m_clip->mapToScene(QPointF(1, 0));
    // In device pixels: on a screen of 2 or 3 pixels a point the pieces are as sharp as the
    // live map.
    return (b.x() - a.x()) * pixelRatio();
}

double MapViewCache::pixelRatio() const
{
    return m_window ? m_window->effectiveDevicePixelRatio() : 1.0;
}

void MapViewCache::clear()
{
    for (Piece *p : std::as_const(m_pieces)) {
        discard(p);
    }
    m_pieces.clear();
    for (Piece *p : std::as_const(m_old)) {
        discard(p);
    }
    m_old.clear();
    m_tree.reset();
    m_inSight = 0;
    m_scale = 0;
    update();
}

void MapViewCache::groundChanged()
{
    polish();
}

MapViewCache::Sight MapViewCache::sightAt(double s) const
{
    Sight v;
    const double cs = clipScale();
    if (!m_view || !m_clip || s <= 0 || cs <= 0)
        return v;
    const QPointF o = m_view->position() * cs;
    const double w = m_clip->width() * cs, h = m_clip->height() * cs;
    const int nx = int(std::ceil(m_view->width() * s / PIECE)), ny = int(std::ceil(m_view->height() * s / PIECE));
    if (nx <= 0 || ny <= 0 || w <= 0 || h <= 0)
        return v;
    v.i0 = std::max(0, floorDiv(-o.x(), PIECE));
    v.i1 = std::min(nx - 1, floorDiv(w - 1 - o.x(), PIECE));
    v.j0 = std::max(0, floorDiv(-o.y(), PIECE));
    v.j1 = std::min(ny - 1, floorDiv(h - 1 - o.y(), PIECE));
    // The ring ahead reaches half a piece past the view's edges.
    v.a0 = std::max(0, floorDiv(-o.x() - AHEAD, PIECE));
    v.a1 = std::min(nx - 1, floorDiv(w - 1 - o.x() + AHEAD, PIECE));
    v.b0 = std::max(0, floorDiv(-o.y() - AHEAD, PIECE));
    v.b1 = std::min(ny - 1, floorDiv(h - 1 - o.y() + AHEAD, PIECE));
    return v;
}

QRectF MapViewCache::mapRectOf(const Piece &p) const
{
    const double k = PIECE / p.scale;
    return QRectF(p.key.x() * k, p.key.y() * k, k, k);
}

void MapViewCache::discard(Piece *p)
{
    p->dropped->store(true);
    m_dropped.append(p->id);
    delete p;
}

void MapViewCache::draw(Piece &p, bool preview, bool inSight)
{
    // What the items show now, drawn on a worker: opaque, on the black of the backdrop (what
    // lies beyond the map's edge), so a frame copies the pieces without blending.
    const PaintJob job = m_tree->job(mapRectOf(p));
    const double k = preview ? double(PREVIEW) / PIECE : 1.0;
    const QTransform t = QTransform().translate(-p.key.x() * PIECE * k, -p.key.y() * PIECE * k).scale(p.scale * k, p.scale * k);
    const quint64 id = p.id;
    const int version = ++p.version;
    p.stale = preview; // a preview is followed by the piece itself
    p.pending = true;
    ++m_drawn;
    const int side = preview ? PREVIEW : PIECE;
    // Quick pictures first, then the view, then the ring ahead.
    job.start(QSize(side, side), QImage::Format_RGB32, Qt::black, t, this,
              [this, id, version, preview](const QImage &img) { landed(id, version, img, preview); },
              preview ? 2 : inSight ? 1 : 0, p.dropped);
}

void MapViewCache::landed(quint64 id, int version, const QImage &image, bool preview)
{
    Piece *p = nullptr;
    for (Piece *c : std::as_const(m_pieces))
        if (c->id == id)
            p = c;
    if (preview && m_previewsOut > 0)
        --m_previewsOut;
    if (p && p->version == version) { // not gone, nor drawn again since
        p->pending = false;
        p->image = image;
        if (preview)
            p->stale = true;
        dropOldWhenCovered();
        update();
    }
    // The next pieces start at once (what waited for this one: more of the view, a change
    // while it was drawn, the piece after its preview), not at the next frame.
    if (!m_running && m_active)
        run(false);
}

void MapViewCache::dropOldWhenCovered()
{
    if (m_old.isEmpty())
        return;
    const Sight v = sightAt(m_scale);
    for (int j = v.j0; j <= v.j1; ++j)
        for (int i = v.i0; i <= v.i1; ++i) {
            const Piece *p = m_pieces.value(QPoint(i, j), nullptr);
            if (!p || !(p->shown || !p->image.isNull()))
                return;
        }
    for (Piece *p : std::as_const(m_old)) {
        discard(p);
    }
    m_old.clear();
}

void MapViewCache::markStale(const QList<QRectF> &areas)
{
    for (Piece *p : std::as_const(m_pieces)) {
        // A picture's smoothing reaches a pixel beyond its box.
        const QRectF r = mapRectOf(*p).adjusted(-2, -2, 2, 2);
        for (const QRectF &a : areas)
            if (r.intersects(a)) {
                p->stale = true;
                break;
            }
    }
}

bool MapViewCache::covers(const QList<Piece *> &set, const QRectF &mapRect) const
{
    // Every corner (just inside) lies on a picture of the set: the stand-ins leave no hole.
    const QRectF r = mapRect.adjusted(1, 1, -1, -1);
    for (const QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        bool on = false;
        for (const Piece *p : set)
            on = on || ((p->shown || !p->image.isNull()) && mapRectOf(*p).contains(c));
        if (!on)
            return false;
    }
    return true;
}

int MapViewCache::piecesHeld() const
{
    return int(std::count_if(m_pieces.cbegin(), m_pieces.cend(), [](const Piece *p) { return p->shown || !p->image.isNull(); }));
}

int MapViewCache::oldPiecesHeld() const
{
    return int(m_old.size());
}

bool MapViewCache::isSettled() const
{
    if (!m_active)
        return true;
    const Sight v = sightAt(m_scale);
    for (int j = v.j0; j <= v.j1; ++j)
        for (int i = v.i0; i <= v.i1; ++i) {
            const Piece *p = m_pieces.value(QPoint(i, j), nullptr);
            if (!p || p->stale || p->pending)
                return false;
        }
    return !(m_tree && m_tree->isDirty()) && std::abs(m_scale - clipScale() * (m_view ? m_view->scale() : 0)) < 1e-9;
}

void MapViewCache::settle()
{
    decide();
    for (int round = 0; m_active && round < 4 && !isSettled(); ++round) {
        run(true);
        PaintJob::finishAll();
    }
}

void MapViewCache::updatePolish()
{
    decide();
    if (!m_forced && window()) {
        // The scene graph is not up yet: ask again at the next frame.
        QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
        return;
    }
    if (m_active)
        run(false);
}

void MapViewCache::run(bool everything)
{
    if (!m_view || !m_frame || !m_ground || !m_clip || !m_tree)
        return;
    const double cs = clipScale();
    const double zoom = m_view->scale();
    if (cs <= 0 || zoom <= 0)
        return;
    // The item stands in logical pixels (the pictures are placed at device pixels / ratio).
    setScale(pixelRatio() / cs);
    const QList<QRectF> changed = m_tree->flush();
    if (!changed.isEmpty()) {
        ++m_generation;
        markStale(changed);
    }
    const double s = cs * zoom;
    if (std::abs(s - m_scale) > 1e-9) {
        // A new zoom or screen scale: the pictures of the old one stand in, stretched, until
        // the new ones are drawn (those of a zoom before it, when the old ones never covered
        // the view).
        const Sight was = sightAt(m_scale);
        bool complete = m_scale > 0;
        for (int j = was.j0; complete && j <= was.j1; ++j)
            for (int i = was.i0; complete && i <= was.i1; ++i) {
                const Piece *p = m_pieces.value(QPoint(i, j), nullptr);
                complete = p && (p->shown || !p->image.isNull());
            }
        if (complete || m_old.isEmpty()) {
            for (Piece *p : std::as_const(m_old)) {
                discard(p);
            }
            m_old.clear();
            for (Piece *p : std::as_const(m_pieces)) {
                if (p->shown || !p->image.isNull()) {
                    m_old.append(p);
                } else {
                    discard(p);
                }
            }
        } else {
            for (Piece *p : std::as_const(m_pieces)) {
                discard(p);
            }
        }
        m_pieces.clear();
        m_scale = s;
    }
    const Sight v = sightAt(s);
    auto inRing = [&](QPoint k) { return k.x() >= v.a0 && k.x() <= v.a1 && k.y() >= v.b0 && k.y() <= v.b1; };
    for (auto it = m_pieces.begin(); it != m_pieces.end();) {
        if (!inRing(it.key())) {
            discard(*it);
            it = m_pieces.erase(it);
        } else {
            ++it;
        }
    }
    struct Want
    {
        QPoint key;
        bool inSight, urgent;
        double distance;
    };
    QList<Want> wants;
    const double ci = (v.i0 + v.i1) / 2.0, cj = (v.j0 + v.j1) / 2.0;
    m_inSight = 0;
    for (int j = v.b0; j <= v.b1; ++j)
        for (int i = v.a0; i <= v.a1; ++i) {
            const QPoint key(i, j);
            const bool inSight = i >= v.i0 && i <= v.i1 && j >= v.j0 && j <= v.j1;
            m_inSight += inSight;
            const Piece *p = m_pieces.value(key, nullptr);
            if (p && !p->stale)
                continue;
            const double k = PIECE / s;
            const bool pictured = p && (p->shown || !p->image.isNull());
            const bool urgent = inSight && !pictured && !covers(m_old, QRectF(i * k, j * k, k, k));
            wants.append({key, inSight, urgent, std::hypot(i - ci, j - cj)});
        }
    std::sort(wants.begin(), wants.end(), [](const Want &a, const Want &b) {
        if (a.urgent != b.urgent)
            return a.urgent;
        if (a.inSight != b.inSight)
            return a.inSight;
        return a.distance < b.distance;
    });
    // A few drawings at a time, so those nearer the centre, or asked for later, need not wait
    // behind many.
    const int most = everything ? int(wants.size()) : std::clamp(QThread::idealThreadCount() - 1, 1, 4) + 1;
    int pending = 0;
    for (const Piece *p : std::as_const(m_pieces))
        pending += p->pending;
    bool previews = false;
    for (const Want &w : std::as_const(wants)) {
        Piece *p = m_pieces.value(w.key, nullptr);
        if (p && p->pending)
            continue; // drawn again when this one lands
        if (pending >= most && !w.urgent)
            break;
        if (!p) {
            p = new Piece;
            p->key = w.key;
            p->scale = s;
            p->id = ++m_nextId;
            m_pieces.insert(w.key, p);
        }
        const bool preview = w.urgent && !everything;
        draw(*p, preview, w.inSight);
        m_previewsOut += preview;
        previews = previews || preview;
        ++pending;
        if (!w.inSight)
            ++m_aheadDrawn;
    }
    if (previews) {
        // Nothing to show in part of the view (a new place, the first frame): the quick
        // pictures are worth a short wait.
        m_running = true;
        QElapsedTimer waited;
        waited.start();
        while (m_previewsOut > 0 && waited.elapsed() < PREVIEW_WAIT_MS) {
            QThread::usleep(250);
            QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        }
        m_previewsOut = 0;
        m_running = false;
        QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
    }
    dropOldWhenCovered();
    update();
}

QSGNode *MapViewCache::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *root = static_cast<PiecesNode *>(oldNode);
    if (!m_active || !window()) {
        delete root;
        m_dropped.clear();
        return nullptr;
    }
    if (!root) {
        root = new PiecesNode;
        // A new node tree holds no picture: what was shown is drawn again.
        bool lost = false;
        for (Piece *p : std::as_const(m_pieces))
            if (p->shown && p->image.isNull()) {
                p->shown = false;
                p->stale = true;
                lost = true;
            }
        if (lost)
            QMetaObject::invokeMethod(this, [this] { polish(); }, Qt::QueuedConnection);
    }
    for (quint64 id : std::as_const(m_dropped))
        root->drop(id);
    m_dropped.clear();
    const double cs = clipScale();
    const QPointF o = m_view ? m_view->position() * cs : QPointF();
    const QPointF corner(std::round(o.x()), std::round(o.y()));
    auto place = [&](Piece *p, bool old) {
        PiecesNode::Entry &e = root->entries[p->id];
        if (!e.node) {
            e.node = window()->createImageNode();
            e.node->setOwnsTexture(false);
        }
        if (!p->image.isNull()) {
            QSGTexture *t = window()->createTextureFromImage(p->image);
            e.node->setTexture(t);
            delete e.texture;
            e.texture = t;
            p->image = QImage(); // the screen's copy is the one kept
            p->shown = true;
        }
        if (!e.texture)
            return;
        if (!e.node->parent() || e.old != old) {
            if (e.node->parent())
                e.node->parent()->removeChildNode(e.node);
            (old ? root->oldLayer : root->newLayer).appendChildNode(e.node);
            e.old = old;
        }
        QRectF target;
        if (old) {
            const QRectF m = mapRectOf(*p);
            target = QRectF(o + m.topLeft() * m_scale, m.size() * m_scale);
        } else {
            target = QRectF(corner + QPointF(p->key.x() * PIECE, p->key.y() * PIECE), QSizeF(PIECE, PIECE));
        }
        const double r = pixelRatio();
        e.node->setRect(QRectF(target.topLeft() / r, target.size() / r));
        e.node->setSourceRect(QRectF(QPointF(0, 0), e.texture->textureSize()));
        // Stretched stand-ins are copied, not smoothed: they show for a few frames.
        e.node->setFiltering(QSGTexture::Nearest);
    };
    for (Piece *p : std::as_const(m_old))
        place(p, true);
    for (Piece *p : std::as_const(m_pieces))
        place(p, false);
    return root;
}
