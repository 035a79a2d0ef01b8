/*
 * Mirrors a tree of Qt Quick items in plain nodes and turns the nodes into lists of drawing steps
 * that a QPainter can replay without the items. Item signals only mark nodes dirty; flush() later
 * recomputes transforms, opacities, clips and boxes for the changed subtrees. job() then walks the
 * nodes in drawing order and gathers the steps that meet an area, relying on what flush() stored,
 * so flush() comes first. PaintJob::run() replays the steps, and start() does so on a small thread
 * pool and posts the picture back to the application's thread.
 */
#include "PaintedTree.h"

#include "Backdrop.h"
#include "DisplayTree.h"
#include "MemoryRelease.h"
#include "PictureItem.h"
#include "PictureMemory.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QLinearGradient>
#include <QMetaMethod>
#include <QPainter>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QMutex>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
enum class Kind { Container, Picture, Backdrop, Rectangle, Text, Other };

// The item's own classes are tested first because they have contents too and would otherwise end
// as Other. Qt's rectangle and text classes are private, so they are recognised by class name,
// which also accepts types derived from them.
Kind kindOf(QQuickItem *item)
{
    if (qobject_cast<PictureItem *>(item))
        return Kind::Picture;
    if (qobject_cast<Backdrop *>(item))
        return Kind::Backdrop;
    if (item->inherits("QQuickRectangle"))
        return Kind::Rectangle;
    if (item->inherits("QQuickText"))
        return Kind::Text;
    return item->flags().testFlag(QQuickItem::ItemHasContents) ? Kind::Other : Kind::Container;
}

// The signals that change how an item of a kind looks, beyond its geometry.
const char *const kRectangleSignals[] = {"colorChanged()", "radiusChanged()", "antialiasingChanged(bool)"};
// These are looked up as text in the item's meta object, so each must be the exact normalized
// signature; one that is not found is passed over in watch().
const char *const kTextSignals[] = {"textChanged(QString)", "colorChanged()", "fontChanged(QFont)",
                                    "horizontalAlignmentChanged(QQuickText::HAlignment)",
                                    "verticalAlignmentChanged(QQuickText::VAlignment)", "elideModeChanged(QQuickText::TextElideMode)",
                                    "styleChanged(QQuickText::TextStyle)", "styleColorChanged()", "wrapModeChanged()",
                                    "lineHeightChanged(double)", "textFormatChanged(QQuickText::TextFormat)"};

QObject *borderOf(QQuickItem *rect)
{
    return rect->property("border").value<QObject *>();
}

// Gives the area an item itself may paint, in its own units; a null box means it paints nothing. A
// text 100 wide whose words need 140 gets ew = 144 and a box from -44 to 144, so the overrun is
// covered on whichever side the alignment puts it.
QRectF ownBox(QQuickItem *item, Kind kind)
{
    const double w = item->width(), h = item->height();
    if (kind == Kind::Text) {
        // Text may run past its box (no elide) or have no box (its own size).
        const double ew = std::max(w, item->implicitWidth()) + 4, eh = std::max(h, item->implicitHeight()) + 4;
        return QRectF(std::min(-2.0, w - ew), std::min(-2.0, h - eh), 2 * ew - w, 2 * eh - h);
    }
    if (kind == Kind::Container || kind == Kind::Other || w <= 0 || h <= 0)
        return QRectF();
    return QRectF(0, 0, w, h);
}

} // namespace

// One struct serves every step type, and a type reads only its own group of fields. Once in a job
// a step is shared as const between the node and jobs on other threads, so it must not be changed
// after it is built.
struct PaintJob::Op
{
    enum Type : quint8 { Picture, Fill, Rectangle, Text, Clip, Unclip } type = Picture;
    // Maps the item's units to the root's. Clip steps leave it unset, since their rect is already
    // in root units.
    QTransform t;
    double opacity = 1;
    // a picture
    PictureItem::Source source;
    // The part of the picture to draw, in the pixels of the full-size picture; empty means the
    // whole.
    QRectF from;
    QSizeF size;
    bool smooth = true, multiply = false;
    // a fill, a rectangle (the fill inside its border, then the border)
    QRectF rect;
    QBrush brush;
    QColor border;
    double borderWidth = 0, radius = 0;
    bool antialias = false;
    // a text
    QString text;
    QFont font;
    QColor color, outline;
    int flags = 0;
};

namespace {
using Op = PaintJob::Op;

// Reads the look through property names, as the class is private, and returns null when nothing
// would be visible.
std::shared_ptr<Op> rectangleOp(QQuickItem *item)
{
    const double w = item->width(), h = item->height();
    if (w <= 0 || h <= 0)
        return nullptr;
    auto op = std::make_shared<Op>();
    op->type = Op::Rectangle;
    op->rect = QRectF(0, 0, w, h);
    // A radius beyond half the shorter side has no meaning: 30 on a 100 by 40 rectangle becomes
    // 20.
    op->radius = std::min(item->property("radius").toDouble(), std::min(w, h) / 2);
    const QColor fill = item->property("color").value<QColor>();
    // A fully transparent fill becomes no brush at all, so the test at the end can tell that there
    // is nothing to draw.
    op->brush = fill.alpha() > 0 ? QBrush(fill) : QBrush();
    // The gradient property holds a script value, so the object is taken out of it first. Its
    // stops replace the plain colour only if there is at least one.
    if (QObject *g = item->property("gradient").value<QJSValue>().toQObject()) {
        QQmlListReference stops(g, "stops");
        const bool horizontal = g->property("orientation").toInt() == Qt::Horizontal;
        // The gradient runs from the origin along one axis over the full width or height, so stop
        // positions 0 to 1 map onto the item's edges.
        QLinearGradient lg(0, 0, horizontal ? w : 0, horizontal ? 0 : h);
        for (qsizetype i = 0; stops.isValid() && i < stops.count(); ++i)
            if (QObject *s = stops.at(i))
                lg.setColorAt(std::clamp(s->property("position").toDouble(), 0.0, 1.0), s->property("color").value<QColor>());
        if (stops.isValid() && stops.count() > 0)
            op->brush = QBrush(lg);
    }
    if (QObject *pen = borderOf(item)) {
        op->borderWidth = pen->property("width").toDouble();
        op->border = pen->property("color").value<QColor>();
    }
    // An invisible border must not take up room, or the fill would be drawn smaller by its width.
    if (op->border.alpha() == 0)
        op->borderWidth = 0;
    // Half the shorter side is the most a border can take; beyond that the inner rectangle in
    // runOp() would get a negative size.
    op->borderWidth = std::min(op->borderWidth, std::min(w, h) / 2);
    // Rounded corners are smoothed even when the item itself has antialiasing off.
    op->antialias = item->antialiasing() || op->radius > 0;
    if (op->brush.style() == Qt::NoBrush && op->borderWidth <= 0)
        return nullptr;
    return op;
}

// Freezes a text item into a step: words, font, box and flags are all settled here, so drawing
// needs no further look at the item. An empty text gives null.
std::shared_ptr<Op> textOp(QQuickItem *item)
{
    QString text = item->property("text").toString();
    if (text.isEmpty())
        return nullptr;
    if (item->property("textFormat").toInt() == 1 /* RichText */ || text.contains(QLatin1Char('<'))) {
        // Markup: its words, without the tags.
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        text.remove(tags);
    }
    auto op = std::make_shared<Op>();
    op->type = Op::Text;
    op->font = item->property("font").value<QFont>();
    // A text without a size of its own is laid out in its implicit size.
    const double w = item->width() > 0 ? item->width() : item->implicitWidth();
    const double h = item->height() > 0 ? item->height() : item->implicitHeight();
    op->rect = QRectF(0, 0, w, h);
    // The item's alignment values are the same bits as Qt's alignment flags, so they can be joined
    // directly.
    op->flags = item->property("horizontalAlignment").toInt() | item->property("verticalAlignment").toInt();
    const int wrap = item->property("wrapMode").toInt();
    if (wrap == 1 || wrap == 4)
        op->flags |= Qt::TextWordWrap;
    else if (wrap == 3)
        op->flags |= Qt::TextWrapAnywhere;
    // Values 0 to 2 are the eliding modes left, right and middle, and 3 is none. The text is cut
    // here only when it does not wrap and has a width set, since an implicit width already fits
    // it.
    const int elide = item->property("elide").toInt();
    if (wrap == 0 && elide >= 0 && elide <= 2 && item->width() > 0)
        text = QFontMetricsF(op->font).elidedText(text, Qt::TextElideMode(elide), w);
    op->text = text;
    op->color = item->property("color").value<QColor>();
    // In other styles the outline colour stays invalid, which is how runOp() knows to draw no
    // outline.
    if (item->property("style").toInt() == 1) // outline
        op->outline = item->property("styleColor").value<QColor>();
    return op;
}

// Draws one step in the item's own units. The caller has already set the transform and opacity;
// clip steps never reach this function.
void runOp(QPainter &p, const Op &op)
{
    switch (op.type) {
    case Op::Picture: {
        // A picture drawn at a quarter of its pixels or less (a quick picture of a piece) is
        // decoded that small.
        int reduction = 1;
        // Only a whole picture can be decoded smaller, because a source part is given in full-size
        // pixels. The size is known only for pictures still to be decoded.
        if (op.source.size.width() > 0 && op.from.isEmpty()) {
            const QTransform &t = p.transform();
            // The length of the transformed x axis gives the horizontal scale even when the item
            // is rotated. A picture 1600 pixels wide drawn over 400 device pixels gets reduction
            // 4, over 800 gets 2, and over 801 stays at 1.
            const double drawn = op.size.width() * std::hypot(t.m11(), t.m12());
            reduction = drawn * 4 <= op.source.size.width() ? 4 : drawn * 2 <= op.source.size.width() ? 2 : 1;
        }
        const QImage img = PictureItem::pixelsOf(op.source, reduction);
        if (img.isNull())
            return;
        p.setRenderHint(QPainter::SmoothPixmapTransform, op.smooth);
        // The blend mode would carry over to the next step, so it goes back to the normal one
        // right after the picture.
        if (op.multiply)
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.drawImage(QRectF(QPointF(0, 0), op.size), img, op.from.isEmpty() ? QRectF(img.rect()) : op.from);
        if (op.multiply)
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
    case Op::Fill: p.fillRect(op.rect, op.brush); break;
    case Op::Rectangle: {
        // Turned edges look jagged without smoothing, so a rotated rectangle gets it whatever the
        // step asks for.
        p.setRenderHint(QPainter::Antialiasing, op.antialias || p.transform().isRotating());
        const double bw = op.borderWidth, w = op.rect.width(), h = op.rect.height();
        // The fill inside the border, then the border along the inside of the edge.
        if (op.brush.style() != Qt::NoBrush) {
            p.setPen(Qt::NoPen);
            p.setBrush(op.brush);
            // With a 100 by 40 rectangle, border 4 and radius 10, the fill is 92 by 32 at (4, 4)
            // with radius 6.
            const QRectF inner(bw, bw, w - 2 * bw, h - 2 * bw);
            const double r = std::max(0.0, op.radius - bw);
            if (r > 0)
                p.drawRoundedRect(inner, r, r);
            else
                p.drawRect(inner);
        }
        if (bw > 0) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(op.border, bw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // A pen paints half its width on each side of its path, so the path lies half a border
            // inside. In the same example it is 96 by 36 at (2, 2) with radius 8, and the stroke
            // covers exactly the outer 4 units.
            const QRectF edge(bw / 2, bw / 2, w - bw, h - bw);
            const double r = std::max(0.0, op.radius - bw / 2);
            if (r > 0)
                p.drawRoundedRect(edge, r, r);
            else
                p.drawRect(edge);
        }
        break;
    }
    case Op::Text:
        p.setFont(op.font);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // The outline is the text drawn four times, shifted by one unit each way, with the real
        // text on top afterwards.
        if (op.outline.isValid()) {
            p.setPen(op.outline);
            for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
                p.drawText(op.rect.translated(d), op.flags, op.text);
        }
        p.setPen(op.color);
        p.drawText(op.rect, op.flags, op.text);
        break;
    default: break;
    }
}
} // namespace

// Replays the steps in order. Clip and Unclip act as brackets around the steps between them, each
// pair being one saved painter state.
void PaintJob::run(QPainter &p) const
{
    // Each step replaces the painter's transform, so the caller's mapping from root units to the
    // device is kept to build on.
    const QTransform base = p.transform();
    p.save();
    int clips = 0;
    for (const auto &op : m_ops) {
        if (op->type == Op::Clip) {
            p.save();
            ++clips;
            // The clip is in root units, so the transform left by the previous step has to go
            // before it is set. Intersecting keeps the clips that are already open.
            p.setTransform(base);
            p.setClipRect(op->rect, Qt::IntersectClip);
            continue;
        }
        if (op->type == Op::Unclip) {
            if (clips > 0) {
                p.restore();
                --clips;
            }
            continue;
        }
        // Qt applies the left factor first: item to root, then root to device.
        p.setTransform(op->t * base);
        p.setOpacity(op->opacity);
        runOp(p, *op);
    }
    // Closes clips still open, so that the painter's saves and restores balance.
    while (clips-- > 0)
        p.restore();
    p.restore();
}

namespace {
void stopPainters();

QThreadPool &painters()
{
    // Pictures are drawn beside the game thread, leaving one core to it.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        // Eight cores give 4 threads, two give 1, and a single core still gets 1 because a pool
        // without threads would draw nothing.
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
        p->setExpiryTimeout(5000);
        // When the application goes, no drawing may still run: a text drawn while the fonts
        // are taken down crashed the program at its exit.
        qAddPostRoutine(&stopPainters);
        return p;
    }();
    return *pool;
}

// Drops the drawings still queued and waits for the running ones. It is registered inside
// painters(), so the pool is created no later than the first need for this.
void stopPainters()
{
    QThreadPool &p = painters();
    p.clear();
    p.waitForDone();
}

} // namespace

void PaintJob::start(const QSize &size, QImage::Format format, const QColor &fill, const QTransform &t, QObject *owner,
                     std::function<void(const QImage &)> done, int priority,
                     std::shared_ptr<const std::atomic<bool>> dropped) const
{
    // Copies the list of shared steps, not the steps themselves, so the job outlives later changes
    // in the tree at little cost.
    const PaintJob job = *this;
    // Becomes null when the owner is destroyed; it is tested just before `done` is called, not on
    // the worker.
    QPointer<QObject> guard(owner);
    painters().start([job, size, format, fill, t, guard, done = std::move(done), dropped] {
        if (dropped && dropped->load())
            return; // no longer wanted
        // A large picture in memory of its own (a spare block of its size when one is kept).
        QImage img = PictureMemory::image(size, format);
        // The memory may hold the pixels of an earlier picture, so the fill is needed even where
        // the steps would cover everything.
        img.fill(fill);
        {
            // The painter has a scope of its own so that it has finished with the image before the
            // image is handed on.
            QPainter p(&img);
            p.setTransform(t);
            job.run(p);
        }
        MemoryRelease::soon(); // what the drawing freed goes back once the drawing stops
        // Back on the game thread; the owner is looked at there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, img] {
                if (guard)
                    done(img);
            },
            Qt::QueuedConnection);
    }, priority);
}

// Meant for the application's thread, since posted events can only be sent from the thread their
// receiver lives in. Waiting alone would not be enough: the results sit in the event queue, so
// they are delivered here without returning to the event loop. Drawings that outlast the timeout
// deliver theirs later in the usual way.
void PaintJob::finishAll(int timeoutMs)
{
    painters().waitForDone(timeoutMs);
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

// Carries the signals of one item (and of a rectangle's border) to the tree, knowing whose
// they are: a receiver shared by thousands of senders would have to search for each.
class PaintedTreeRelay : public QObject
{
    Q_OBJECT
public:
    PaintedTreeRelay(PaintedTree *tree, PaintedTree::Node *node) : m_tree(tree), m_node(node) {}
    PaintedTree *m_tree;
    PaintedTree::Node *m_node;
public slots:
    void touched() { m_tree->touch(m_node, false); }
    void childrenChanged() { m_tree->touch(m_node, true); }
    void zChanged() { m_tree->touchOrder(m_node); }
    // Serves both the item and a rectangle's border; gone() compares the pointer to tell them
    // apart.
    void destroyed(QObject *object) { m_tree->gone(m_node, object); }
};

// The copy of one item. A node owns its children and its relay, never the item, whose destruction
// merely sets the pointer to null.
struct PaintedTree::Node
{
    QQuickItem *item = nullptr;
    Node *parent = nullptr;
    std::vector<Node *> kids; // drawing order
    Kind kind = Kind::Container;
    QObject *pen = nullptr; // a rectangle's border
    PaintedTreeRelay *relay = nullptr;
    QTransform toRoot;
    // The item's opacity multiplied by those of its ancestors up to the root.
    double opacity = 1;
    bool shown = true;
    QRectF own;    // its own drawing, root units
    QRectF clip;   // the clip that applies to it and its children (root units), null: none
    QRectF bounds; // own and the children's, within the clip
    // Set while the list of children has to be read again. It starts true, so a new node finds its
    // children at its first collect().
    bool structure = true;
    // Its drawing step, made when first drawn after a change (a text measures itself then).
    mutable std::shared_ptr<const PaintJob::Op> op;
    // Tells "made, but nothing to draw" from "not made yet"; without it an empty text would be
    // tried again for every job.
    mutable bool opMade = false;
};

// Only the top node is made here; the rest of the tree appears at the first flush(). The mark also
// uses up the one changed() before a receiver can be connected, so that first flush() is needed
// before changed() is emitted again.
PaintedTree::PaintedTree(QQuickItem *root, QObject *parent) : QObject(parent), m_root(root)
{
    if (root) {
        m_top = make(root, nullptr);
        mark(m_top, true);
    }
}

PaintedTree::~PaintedTree()
{
    if (m_top)
        drop(m_top);
}

// Creates and connects a node without its children, which collect() adds because `structure`
// starts true.
PaintedTree::Node *PaintedTree::make(QQuickItem *item, Node *parent)
{
    auto *n = new Node;
    n->item = item;
    n->parent = parent;
    n->kind = kindOf(item);
    n->relay = new PaintedTreeRelay(this, n);
    ++m_count;
    watch(n);
    if (n->kind == Kind::Rectangle) {
        n->pen = borderOf(item);
        if (n->pen) {
            // Connected by name because the border's class is private. Its width and colour are
            // signalled by the border object, not by the rectangle.
            connect(n->pen, SIGNAL(widthChanged()), n->relay, SLOT(touched()));
            connect(n->pen, SIGNAL(colorChanged()), n->relay, SLOT(touched()));
            connect(n->pen, &QObject::destroyed, n->relay, &PaintedTreeRelay::destroyed);
        }
    } else if (n->kind == Kind::Other) {
        DisplayTree::reportMissingOnce(item, QStringLiteral("a picture of the map cannot draw a ")
                                                 + QString::fromLatin1(item->metaObject()->className()));
    }
    return n;
}

void PaintedTree::watch(Node *n)
{
    QQuickItem *item = n->item;
    PaintedTreeRelay *r = n->relay;
    using Signal = void (QQuickItem::*)();
    // These signals share one signature without arguments and so fit one loop; the clip and origin
    // signals carry a value and are connected separately.
    for (Signal sig : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged,
                       &QQuickItem::opacityChanged, &QQuickItem::visibleChanged, &QQuickItem::scaleChanged,
                       &QQuickItem::rotationChanged, &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        connect(item, sig, r, &PaintedTreeRelay::touched);
    connect(item, &QQuickItem::clipChanged, r, &PaintedTreeRelay::touched);
    connect(item, &QQuickItem::transformOriginChanged, r, &PaintedTreeRelay::touched);
    connect(item, &QQuickItem::childrenChanged, r, &PaintedTreeRelay::childrenChanged);
    connect(item, &QQuickItem::zChanged, r, &PaintedTreeRelay::zChanged);
    connect(item, &QObject::destroyed, r, &PaintedTreeRelay::destroyed);
    if (auto *picture = qobject_cast<PictureItem *>(item)) {
        connect(picture, &PictureItem::looksChanged, r, &PaintedTreeRelay::touched);
    } else if (auto *backdrop = qobject_cast<Backdrop *>(item)) {
        connect(backdrop, &Backdrop::colorChanged, r, &PaintedTreeRelay::touched);
    } else if (n->kind == Kind::Rectangle || n->kind == Kind::Text) {
        const QMetaObject *mo = item->metaObject();
        // The signals are known only by name at run time, so signal and slot are connected by
        // their meta-object indexes.
        const int slot = r->metaObject()->indexOfSlot("touched()");
        auto connectAll = [&](const auto &names) {
            for (const char *name : names) {
                const int index = mo->indexOfSignal(name);
                if (index >= 0)
                    QMetaObject::connect(item, index, r, slot);
            }
        };
        if (n->kind == Kind::Rectangle)
            connectAll(kRectangleSignals);
        else
            connectAll(kTextSignals);
    }
}

// Deletes a node with its whole subtree, children first. The caller has to take it out of its
// parent's list.
void PaintedTree::drop(Node *n)
{
    for (Node *k : n->kids)
        drop(k);
    // A deleted node left in the set would be followed by the next flush().
    m_dirty.remove(n);
    delete n->relay; // its connections go with it
    --m_count;
    delete n;
}

// A request to re-read the children is kept even when a plain change follows it; only
// syncChildren() clears it.
void PaintedTree::mark(Node *n, bool structure)
{
    n->structure = n->structure || structure;
    m_dirty.insert(n);
    if (!m_told) {
        // Set before the signal goes out, so a receiver that changes items again does not cause a
        // second signal.
        m_told = true;
        emit changed();
    }
}

void PaintedTree::touch(Node *n, bool structure)
{
    mark(n, structure);
}

void PaintedTree::touchOrder(Node *n)
{
    // A child's place among its siblings: the parent's list is redone.
    mark(n->parent ? n->parent : n, true);
}

void PaintedTree::gone(Node *n, QObject *object)
{
    if (n->pen == object) {
        n->pen = nullptr;
        return;
    }
    if (n->item != object)
        return;
    // The node cannot be deleted at this point, because the call comes from a slot of its own
    // relay.
    n->item = nullptr; // the parent's next look at its children drops the node
    if (n->parent)
        mark(n->parent, true);
}

// Matches the nodes to the item's present children. With A, B, C before and A, D, C now, A and C
// keep their nodes and subtrees, D gets a new one, and B is dropped.
void PaintedTree::syncChildren(Node *n)
{
    n->structure = false;
    if (!n->item)
        return;
    const QList<QQuickItem *> order = DisplayTree::paintOrder(n->item);
    QHash<QQuickItem *, Node *> old;
    for (Node *k : n->kids)
        if (k->item)
            old.insert(k->item, k);
    std::vector<Node *> kids;
    kids.reserve(order.size());
    for (QQuickItem *c : order) {
        // Taking a match out of the table leaves there just the nodes whose items are no longer
        // children.
        Node *k = old.take(c);
        if (!k) {
            k = make(c, n);
            k->structure = true;
        }
        kids.push_back(k);
    }
    for (Node *k : n->kids)
        if (!k->item || old.contains(k->item))
            drop(k);
    n->kids = std::move(kids);
}

// Recomputes a whole subtree: transform, opacity, visibility and clip come down from the parent,
// then boxes are united on the way back up. The parent's values must already be up to date.
void PaintedTree::collect(Node *n)
{
    const Node *p = n->parent;
    QQuickItem *item = n->item;
    // The item has been destroyed but its node has not been dropped yet, so it counts as hidden
    // and empty.
    if (!item) {
        n->shown = false;
        n->bounds = QRectF();
        return;
    }
    if (n->structure)
        syncChildren(n);
    // The top node gets the identity, so the root's own position, scale and rotation play no part
    // in root units.
    if (p && item->parentItem()) {
        bool ok = false;
        const QTransform local = item->itemTransform(item->parentItem(), &ok);
        n->toRoot = local * p->toRoot;
    } else {
        n->toRoot = QTransform();
    }
    // An item at 0.5 inside a parent at 0.5 is drawn at 0.25.
    n->opacity = (p ? p->opacity : 1.0) * item->opacity();
    n->shown = (!p || p->shown) && item->isVisible() && DisplayTree::isShownFrame(item) && n->opacity > 0;
    n->clip = p ? p->clip : QRectF();
    if (n->shown && item->clip()) {
        const QRectF mine = n->toRoot.mapRect(QRectF(0, 0, item->width(), item->height()));
        n->clip = n->clip.isNull() ? mine : n->clip.intersected(mine);
        if (n->clip.isNull())
            n->clip = QRectF(mine.topLeft(), QSizeF(0, 0));
    }
    // The step holds the transform and opacity, so a change in an ancestor outdates it too. Jobs
    // already given out keep the old step alive through their own pointers.
    n->op.reset();
    n->opMade = false;
    const QRectF own = ownBox(item, n->kind);
    n->own = n->shown && !own.isNull() ? n->toRoot.mapRect(own) : QRectF();
    for (Node *k : n->kids)
        collect(k);
    uniteBounds(n);
}

// Needs the children's boxes to be final. It reads only stored values apart from the clip switch,
// so flush() can use it for ancestors without collecting them again.
void PaintedTree::uniteBounds(Node *n)
{
    QRectF b = n->own;
    if (n->shown)
        for (const Node *k : n->kids)
            b = DisplayTree::unite(b, k->bounds);
    if (!b.isNull() && n->item && n->item->clip() && !n->clip.isNull())
        b = b.intersected(n->clip);
    n->bounds = n->shown ? b : QRectF();
}

// Works in two passes: changed subtrees are collected in full, then their unchanged ancestors only
// get their boxes united again.
QList<QRectF> PaintedTree::flush()
{
    QList<QRectF> out;
    // Reset even when nothing is dirty, so that the next change is announced.
    m_told = false;
    if (m_dirty.isEmpty())
        return out;
    // The changed subtrees that lie in no other changed subtree.
    QList<Node *> tops;
    // If A, a grandchild of A and a separate B are dirty, only A and B are kept, since collecting
    // A covers the grandchild. The list is complete before any collecting starts, because
    // collecting may delete inner nodes and remove them from the set.
    for (Node *n : std::as_const(m_dirty)) {
        bool inner = false;
        for (const Node *a = n->parent; a && !inner; a = a->parent)
            inner = m_dirty.contains(const_cast<Node *>(a));
        if (!inner)
            tops.append(n);
    }
    QSet<Node *> above;
    for (Node *n : std::as_const(tops)) {
        // Read before collecting overwrites it: an item that moves leaves a place that has to be
        // redrawn as well. A colour change leaves the box as it was, and it is reported once.
        const QRectF before = n->bounds;
        collect(n);
        const QRectF after = n->bounds;
        if (!before.isNull())
            out.append(before);
        if (!after.isNull() && after != before)
            out.append(after);
        for (Node *a = n->parent; a; a = a->parent)
            above.insert(a);
    }
    m_dirty.clear();
    // The boxes of the subtrees above, deepest first.
    QList<Node *> order(above.begin(), above.end());
    auto depth = [](const Node *n) {
        int d = 0;
        for (; n; n = n->parent)
            ++d;
        return d;
    };
    // A parent unites its children's boxes, so the deeper nodes have to be finished first.
    std::sort(order.begin(), order.end(), [&](const Node *a, const Node *b) { return depth(a) > depth(b); });
    for (Node *a : std::as_const(order))
        uniteBounds(a);
    return out;
}

QRectF PaintedTree::bounds() const
{
    return m_top ? m_top->bounds : QRectF();
}

// Steps not yet made are built from the live items here, so this belongs on the items' thread even
// though it is const; the job it returns can go elsewhere.
PaintJob PaintedTree::job(const QRectF &area) const
{
    PaintJob out;
    if (m_top)
        collectOps(out, m_top, area);
    return out;
}

// Adds a node's own step before those of its children, so the list runs from back to front. Hidden
// subtrees and those outside the area are skipped whole.
void PaintedTree::collectOps(PaintJob &job, const Node *n, const QRectF &area) const
{
    if (!n->shown || n->bounds.isNull() || !n->bounds.intersects(area) || !n->item)
        return;
    const bool clips = n->item->clip();
    // The clip opens before the item's own step and closes after the last child, so it holds for
    // both. The two steps must stay paired for run() to restore the right state.
    if (clips) {
        auto clip = std::make_shared<Op>();
        clip->type = Op::Clip;
        clip->rect = n->clip;
        job.m_ops.push_back(clip);
    }
    if (!n->own.isNull() && n->own.intersects(area)) {
        // A step is made once and then shared by jobs for different areas until collect() discards
        // it.
        if (!n->opMade) {
            n->op = makeOp(n);
            n->opMade = true;
        }
        if (n->op)
            job.m_ops.push_back(n->op);
    }
    for (const Node *k : n->kids)
        collectOps(job, k, area);
    if (clips) {
        auto unclip = std::make_shared<Op>();
        unclip->type = Op::Unclip;
        job.m_ops.push_back(unclip);
    }
}

// Builds the step for a node's current look, or null when there is nothing to draw. The casts rely
// on the kind found when the node was made.
std::shared_ptr<const PaintJob::Op> PaintedTree::makeOp(const Node *n) const
{
    std::shared_ptr<Op> op;
    {
        switch (n->kind) {
        case Kind::Picture: {
            auto *picture = static_cast<PictureItem *>(n->item);
            if (!picture->hasImage())
                break;
            op = std::make_shared<Op>();
            op->type = Op::Picture;
            // For an untinted picture that is loaded by key this passes on where the pixels come
            // from, so the decode happens where the job runs.
            op->source = picture->drawSource();
            op->from = picture->sourceRect();
            op->size = QSizeF(picture->width(), picture->height());
            op->smooth = picture->smooth();
            op->multiply = picture->isMultiply();
            break;
        }
        case Kind::Backdrop:
            op = std::make_shared<Op>();
            op->type = Op::Fill;
            op->rect = QRectF(0, 0, n->item->width(), n->item->height());
            op->brush = QBrush(static_cast<Backdrop *>(n->item)->color());
            break;
        case Kind::Rectangle: op = rectangleOp(n->item); break;
        case Kind::Text: op = textOp(n->item); break;
        default: break;
        }
        if (op) {
            op->t = n->toRoot;
            op->opacity = n->opacity;
        }
    }
    return op;
}

#include "PaintedTree.moc"
