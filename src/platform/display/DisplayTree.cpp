/*
 * Works on trees of QQuickItems: finds parts by dotted names, measures and hit-tests them, and
 * scales, tints, shakes and removes them. Lookups, bounds and hits pass over movie frames that are
 * not current. Names of removed parts are kept as a dynamic property on the skin root, so that
 * part() can tell a removed part from a missing one. Missing parts are reported once per skin
 * through state shared by the whole process. Sizes rest on localBounds(), and scales go through
 * setScaleXY(), which scaleX() and scaleY() read back.
 */
#include "DisplayTree.h"
#include "AxisScale.h"
#include "Frame.h"
#include "Movie.h"
#include "PictureItem.h"
#include "TintImageProvider.h"
#include "Tween.h"

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQueue>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace {

std::function<void(const QString &)> &reporter()
{
    static std::function<void(const QString &)> fn;
    return fn;
}

// The keys already reported, each made of skin name, line break and missing thing.
QSet<QString> &reported()
{
    static QSet<QString> set;
    return set;
}

// Searches breadth first, so the match nearest to root wins over a deeper one of the same name.
// The root itself is not compared, and nothing inside a frame that is not current is found; items
// that are merely invisible are.
QQuickItem *findByName(QQuickItem *root, const QString &name)
{
    if (!root || name.isEmpty())
        return nullptr;
    QQueue<QQuickItem *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        QQuickItem *item = queue.dequeue();
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *c : children) {
            if (!DisplayTree::isShownFrame(c))
                continue;
            if (c->objectName() == name)
                return c;
            queue.enqueue(c);
        }
    }
    return nullptr;
}

// Bounds of item and its visible content in item's own coordinates.
QRectF localBounds(QQuickItem *item)
{
    // Stays null until something with a size is met, so an unsized container is measured by its
    // children alone.
    QRectF r;
    if (item->width() > 0 && item->height() > 0)
        r = QRectF(0, 0, item->width(), item->height());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *c : children) {
        if (!c->isVisible() || !DisplayTree::isShownFrame(c))
            continue;
        // Measured in the child's own coordinates; mapRectToItem() then brings in the child's
        // position, scale and transforms. The item's own scale is therefore not part of the
        // result.
        const QRectF cb = localBounds(c);
        if (!cb.isNull())
            r = DisplayTree::unite(r, c->mapRectToItem(item, cb));
    }
    return r;
}

// Gives the deepest item under the point, trying children from the topmost down before the item
// itself. Children may lie outside their parent's rectangle and are still hit, unless the parent
// clips.
QQuickItem *hit(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item->isVisible() || !DisplayTree::isShownFrame(item))
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    const bool inside = item->width() > 0 && item->height() > 0 && item->contains(local);
    if (item->clip() && !inside)
        return nullptr;
    const QList<QQuickItem *> children = DisplayTree::paintOrder(item);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *h = hit(*it, scenePoint)) {
            // A movie's strip picture is the movie itself.
            if (auto *movie = qobject_cast<Movie *>(item); movie && h == movie->stripPicture())
                return movie;
            return h;
        }
    }
    // Looked at only after the children: mouseEnabled false takes the item itself out of the test,
    // while its children can still be hit. Items without such a property count as enabled.
    const QVariant mouse = item->property("mouseEnabled");
    if (mouse.isValid() && !mouse.toBool())
        return nullptr;
    return inside ? item : nullptr;
}

// Does nothing when the property is missing, read-only or no QColor, so callers can try it on any
// object.
void tintColourProperty(QObject *o, const char *name, QRgb rgb)
{
    const int idx = o->metaObject()->indexOfProperty(name);
    if (idx < 0)
        return;
    const QMetaProperty p = o->metaObject()->property(idx);
    if (p.metaType().id() != QMetaType::QColor || !p.isWritable())
        return;
    // Keep the alpha the colour had before the first tint.
    const QByteArray keep = QByteArray("kl_untinted_") + name;
    // The first colour is stored on the object, so a later tint takes its alpha from there and not
    // from an already tinted colour.
    QVariant original = o->property(keep.constData());
    if (!original.isValid()) {
        original = p.read(o);
        o->setProperty(keep.constData(), original);
    }
    QColor c = QColor::fromRgb(rgb & 0xFFFFFFu);
    c.setAlphaF(original.value<QColor>().alphaF());
    p.write(o, c);
}

void tintImage(QQuickItem *item, QRgb rgb)
{
    // The first source is remembered, so tinting again starts from the plain picture and does not
    // stack one tint on another.
    QVariant original = item->property("kl_untinted_source");
    if (!original.isValid()) {
        QUrl src = item->property("source").toUrl();
        if (src.isEmpty())
            return;
        // A relative source is resolved against the item's QML context before it is stored and
        // built into the tinted URL.
        if (QQmlContext *ctx = qmlContext(item))
            src = ctx->resolvedUrl(src);
        original = src;
        item->setProperty("kl_untinted_source", original);
    }
    QQmlEngine *engine = qmlEngine(item);
    if (!engine) {
        DisplayTree::reportMissingOnce(item, QStringLiteral("engine for a tinted picture"));
        return;
    }
    TintImageProvider::installInto(engine);
    item->setProperty("source", TintImageProvider::tintedUrl(original.toUrl(), rgb));
}

void tintTree(QQuickItem *item, QRgb rgb)
{
    // The kinds of item are tinted in different ways: a PictureItem takes the tint itself, an
    // image gets a new source, and other items have their colour properties rewritten. The
    // children follow in each case.
    if (auto *pic = qobject_cast<PictureItem *>(item)) {
        pic->setTint(rgb);
    } else if (item->inherits("QQuickImageBase")) {
        tintImage(item, rgb);
    } else {
        tintColourProperty(item, "color", rgb);
        if (auto *border = item->property("border").value<QObject *>())
            tintColourProperty(border, "color", rgb);
        // Shape paths are plain objects inside the shape.
        const QList<QObject *> objects = item->children();
        for (QObject *o : objects) {
            if (!qobject_cast<QQuickItem *>(o) && o->inherits("QQuickShapePath")) {
                tintColourProperty(o, "fillColor", rgb);
                tintColourProperty(o, "strokeColor", rgb);
            }
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *c : children)
        tintTree(c, rgb);
}

} // namespace

// A null rectangle means nothing was measured and gives way to the other one, so it does not pull
// the origin into the union.
QRectF DisplayTree::unite(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

// ---- parts ----

QQuickItem *DisplayTree::find(QQuickItem *root, const QString &path)
{
    if (!root || path.isEmpty())
        return nullptr;
    QQuickItem *cur = root;
    const QStringList names = path.split(QLatin1Char('.'));
    // Each name is searched at any depth below the match before it: "a.b" takes the first "a" and
    // then looks for "b" only beneath that one, without going back to another "a". An empty name
    // between dots finds nothing.
    for (const QString &n : names) {
        cur = findByName(cur, n);
        if (!cur)
            return nullptr;
    }
    return cur;
}

QQuickItem *DisplayTree::part(QQuickItem *root, const QString &path)
{
    if (!root)
        return nullptr;
    QQuickItem *p = find(root, path);
    // A part taken out through removePart() is expected to be absent, so only the others are
    // reported.
    if (!p && !isRemovedPart(root, path))
        reportMissingOnce(root, QStringLiteral("part ") + path);
    return p;
}

namespace {
const char *const kRemovedParts = "klRemovedParts";

// The item that keeps the names of the parts taken out of a skin: the skin root (the
// nearest item with a skin path), else the topmost item.
QQuickItem *skinRootOf(QQuickItem *item)
{
    // Remembers the last item passed, which is the topmost one when no skin path turns up; a null
    // item gives null.
    QQuickItem *top = item;
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->property("skinPath").toString().isEmpty())
            return i;
        top = i;
    }
    return top;
}
} // namespace

void DisplayTree::removePart(QQuickItem *part)
{
    if (!part)
        return;
    // Recorded while the part still has its parent, because the way to the skin root starts there.
    // A part without a name cannot be looked up and leaves no record.
    if (!part->objectName().isEmpty()) {
        if (QQuickItem *root = skinRootOf(part->parentItem()); root && root != part) {
            QStringList removed = root->property(kRemovedParts).toStringList();
            if (!removed.contains(part->objectName()))
                removed.append(part->objectName());
            root->setProperty(kRemovedParts, removed);
        }
    }
    // deleteLater() acts only when control is back in the event loop, so the part is hidden and
    // taken out of the tree now; otherwise lookups could still return it.
    part->setVisible(false);
    part->setParentItem(nullptr);
    part->deleteLater();
}

bool DisplayTree::isRemovedPart(const QQuickItem *root, const QString &path)
{
    if (!root)
        return false;
    // One removed name in the path is enough: after "panel" was removed, "panel.button" counts as
    // removed too.
    const QStringList segments = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QQuickItem *i = root; i; i = i->parentItem()) {
        const QStringList removed = i->property(kRemovedParts).toStringList();
        for (const QString &s : segments)
            if (removed.contains(s))
                return true;
        // The walk ends at the nearest skin root, the same item on which removePart() keeps the
        // names, so an outer skin's removals do not count here.
        if (!i->property("skinPath").toString().isEmpty())
            break;
    }
    return false;
}

void DisplayTree::setMissingPartReporter(std::function<void(const QString &)> fn)
{
    reporter() = std::move(fn);
}

void DisplayTree::report(const QString &line)
{
    if (reporter())
        reporter()(line);
    else
        qWarning("%s", qUtf8Printable(line));
}

void DisplayTree::reportMissingOnce(const QQuickItem *item, const QString &what)
{
    const QString skin = skinNameOf(item);
    // The skin is part of the key, so the same part missing in two skins gives two lines. With
    // skin path "shop" and part "buy" the line reads "skin shop: missing part buy".
    const QString key = skin + QLatin1Char('\n') + what;
    if (reported().contains(key))
        return;
    reported().insert(key);
    report(QStringLiteral("skin ") + skin + QStringLiteral(": missing ") + what);
}

void DisplayTree::resetReports()
{
    reported().clear();
}

QString DisplayTree::skinNameOf(const QQuickItem *item)
{
    // Overwritten on the way up, so without a skin path the name of the topmost named item is
    // used.
    QString named;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        const QVariant skin = i->property("skinPath");
        if (skin.isValid() && !skin.toString().isEmpty())
            return skin.toString();
        if (!i->objectName().isEmpty())
            named = i->objectName();
    }
    return named.isEmpty() ? QStringLiteral("(unnamed)") : named;
}

// ---- look ----

void DisplayTree::setVisible(QQuickItem *item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void DisplayTree::setAlpha(QQuickItem *item, double alpha)
{
    if (item)
        item->setOpacity(alpha);
}

void DisplayTree::setPosition(QQuickItem *item, double x, double y)
{
    if (item)
        item->setPosition(QPointF(x, y));
}

void DisplayTree::setScale(QQuickItem *item, double scale)
{
    setScaleXY(item, scale, scale);
}

void DisplayTree::setScaleXY(QQuickItem *item, double sx, double sy)
{
    if (!item)
        return;
    // AxisScale works about the top-left corner, so the uniform scale is given the same origin and
    // the item does not jump when switching between the two.
    item->setTransformOrigin(QQuickItem::TopLeft);
    if (sx == sy) {
        // An AxisScale left from an earlier uneven scale would multiply with the item's own, so it
        // is set back to 1 but stays attached.
        if (AxisScale *a = AxisScale::of(item, false))
            a->setScales(1, 1);
        item->setScale(sx);
        return;
    }
    // The reverse case: the uniform scale goes to 1 so that the product of both is exactly sx and
    // sy.
    item->setScale(1);
    AxisScale::of(item, true)->setScales(sx, sy);
}

double DisplayTree::scaleX(const QQuickItem *item)
{
    if (!item)
        return 1;
    // The cast only satisfies the signature; with create false nothing is attached to the item.
    const AxisScale *a = AxisScale::of(const_cast<QQuickItem *>(item), false);
    return item->scale() * (a ? a->sx() : 1.0);
}

double DisplayTree::scaleY(const QQuickItem *item)
{
    if (!item)
        return 1;
    const AxisScale *a = AxisScale::of(const_cast<QQuickItem *>(item), false);
    return item->scale() * (a ? a->sy() : 1.0);
}

QSizeF DisplayTree::naturalSize(QQuickItem *item)
{
    if (!item)
        return {};
    // The item's own size counts only when both sides are positive; otherwise its visible content
    // is measured. The item's scale is left out either way.
    if (item->width() > 0 && item->height() > 0)
        return item->size();
    return localBounds(item).size();
}

QSizeF DisplayTree::displayedSize(QQuickItem *item)
{
    const QSizeF n = naturalSize(item);
    return QSizeF(n.width() * scaleX(item), n.height() * scaleY(item));
}

void DisplayTree::setDisplayedSize(QQuickItem *item, double width, double height)
{
    const QSizeF n = naturalSize(item);
    if (!item || n.isEmpty())
        return;
    // A width or height of 0 or less keeps that axis's scale. A 200 by 100 item at scale 1 asked
    // for 300 by 0 gets 1.5 across and 1 down.
    const double sx = width > 0 ? width / n.width() : scaleX(item);
    const double sy = height > 0 ? height / n.height() : scaleY(item);
    setScaleXY(item, sx, sy);
}

void DisplayTree::pressDown(QQuickItem *control)
{
    setAlpha(control, 0.6);
}

void DisplayTree::pressUp(QQuickItem *control)
{
    setAlpha(control, 1.0);
}

// ---- geometry ----

QRectF DisplayTree::bounds(QQuickItem *item, QQuickItem *space)
{
    if (!item)
        return {};
    const QRectF local = localBounds(item);
    if (local.isNull())
        return {};
    // Without a space the result is in the parent's coordinates, and for an item without a parent
    // in scene coordinates.
    QQuickItem *target = space ? space : item->parentItem();
    return target ? item->mapRectToItem(target, local) : item->mapRectToScene(local);
}

QQuickItem *DisplayTree::hitTest(QQuickItem *root, const QPointF &scenePoint)
{
    return root ? hit(root, scenePoint) : nullptr;
}

bool DisplayTree::hitTestPoint(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item)
        return false;
    // Tests the box around the item and its visible content, so gaps between children count as
    // hits and mouseEnabled plays no part, unlike in hitTest().
    const QRectF local = localBounds(item);
    return !local.isNull() && local.contains(item->mapFromScene(scenePoint));
}

bool DisplayTree::isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item)
{
    if (!ancestor)
        return false;
    // The walk starts at the item itself, so an item counts as its own ancestor.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

QList<QQuickItem *> DisplayTree::paintOrder(const QQuickItem *item)
{
    if (!item)
        return {};
    QList<QQuickItem *> children = item->childItems();
    // The sort must be stable: siblings of equal z are painted in child order, and hit() walks
    // this list backwards to meet the topmost first.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

bool DisplayTree::isShownFrame(const QQuickItem *item)
{
    // Anything that is not a Frame counts as shown, null included.
    const auto *f = qobject_cast<const Frame *>(item);
    return !f || f->isCurrent();
}

// ---- window helpers ----

void DisplayTree::fitInto(QQuickItem *item, double logicalWidth, double logicalHeight, double fraction)
{
    if (!item || logicalWidth <= 0 || logicalHeight <= 0)
        return;
    const QSizeF natural = naturalSize(item);
    if (natural.width() <= 0 || natural.height() <= 0)
        return;
    const QSizeF shown = displayedSize(item);
    double scale;
    // The axis that fills more of its logical side decides. An unscaled 400 by 200 item in 1000 by
    // 800 takes 0.4 and 0.25, so the width rules: fraction 0.5 gives target 500, scale 1.25 and a
    // height of 250.
    if (shown.width() / logicalWidth > shown.height() / logicalHeight) {
        const int target = int(logicalWidth * fraction);
        scale = double(target) / natural.width();
    } else {
        const int target = int(logicalHeight * fraction);
        scale = double(target) / natural.height();
    }
    setScaleXY(item, scale, scale);
}

void DisplayTree::shake(QQuickItem *item, std::function<void()> onDone)
{
    if (!item)
        return;
    const double y = item->y();
    // Four tweens of 50 ms follow one another through their delays, 200 ms in all. From y 100 the
    // item heads for 110, 90, 110 and 90, and the last callback puts it back at 100.
    const double offsets[4] = {10, -10, 10, -10};
    QPointer<QQuickItem> guard(item);
    for (int i = 0; i < 4; ++i) {
        Tween::Callback done;
        if (i == 3) {
            // Only the last tween restores y and calls onDone, so killing the item's tweens
            // earlier skips both.
            done = [guard, y, onDone] {
                if (!guard)
                    return;
                guard->setY(y);
                if (onDone)
                    onDone();
            };
        }
        Tween::to(item, 0.05, {{QStringLiteral("y"), y + offsets[i]}}, QEasingCurve(QEasingCurve::OutElastic),
                  0.05 * i, std::move(done));
    }
}

void DisplayTree::setTint(QQuickItem *item, QRgb rgb)
{
    if (item)
        tintTree(item, rgb);
}

void DisplayTree::setMultiply(QQuickItem *item, bool on)
{
    if (!item)
        return;
    if (auto *picture = qobject_cast<PictureItem *>(item))
        picture->setMultiply(on);
    // Goes through the whole subtree, since pictures may sit below items that are not pictures.
    for (QQuickItem *c : item->childItems())
        setMultiply(c, on);
}

// ---- removal ----

void DisplayTree::detach(QQuickItem *item, QQuickItem *container)
{
    if (!item)
        return;
    if ((container && item->parentItem() == container) || item->parentItem())
        item->setParentItem(nullptr);
}

void DisplayTree::remove(QQuickItem *item, QQuickItem *container)
{
    // An item without a parent is left alone, so a second call before the deletion does nothing.
    if (!item || !item->parentItem())
        return;
    detach(item, container);
    item->deleteLater();
}
