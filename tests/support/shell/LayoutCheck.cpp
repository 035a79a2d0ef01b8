#include "LayoutCheck.h"

#include "PictureItem.h"

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegularExpression>
#include <functional>

namespace {

// Scene pixels a drawn rectangle may stand beyond its limit before it counts (rounding of
// scaled layouts).
constexpr double kSlack = 1.5;
// A text's lines may stand below its box by this share of the font size before they count:
// the last line's descent, not a line of its own.
constexpr double kLineSlack = 0.35;
// Drawn texts overlapping by less than this in either direction are neighbours, not one over
// the other.
constexpr double kOverlap = 3.0;

// A share of alpha above which a part drawn over a text hides it (a scroll bar at 40 % does);
// a veil of a quarter or less tints what lies under it and leaves it readable.
constexpr double kHidingAlpha = 0.25;
// The share of a text line's height above and below its letters (the font's leading and
// descent): a rule there runs beside the letters, not through them.
constexpr double kLineMargin = 0.15;

bool isText(const QQuickItem *item)
{
    return item && item->inherits("QQuickText");
}

// Any part that draws letters: labels, and the edit lines the player types into.
bool drawsLetters(const QQuickItem *item)
{
    return isText(item) || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isSkipped(const QQuickItem *item, const QList<QQuickItem *> &skipped)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (skipped.contains(const_cast<QQuickItem *>(i)))
            return true;
    }
    return false;
}

double effectiveOpacity(const QQuickItem *item)
{
    double o = 1;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        o *= i->opacity();
    return o;
}

bool isShown(const QQuickItem *item)
{
    return item && item->isVisible() && effectiveOpacity(item) > 0.02;
}

QRectF sceneBox(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QRectF stageRect(const QQuickItem *item)
{
    if (QQuickWindow *w = item ? item->window() : nullptr)
        return QRectF(0, 0, w->width(), w->height());
    return QRectF();
}

bool inside(const QRectF &inner, const QRectF &outer, double slackX, double slackY)
{
    return inner.left() >= outer.left() - slackX && inner.right() <= outer.right() + slackX
           && inner.top() >= outer.top() - slackY && inner.bottom() <= outer.bottom() + slackY;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

QString shownText(const QQuickItem *t)
{
    QString s = t->property("text").toString();
    if (t->property("textFormat").toInt() != 0 || s.contains(QLatin1Char('<')))
        s.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return s.simplified();
}

// Every shown item of the tree, in drawing order (bottom first): children of negative z
// before their parent, the others after it.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible())
        return;
    QList<QQuickItem *> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    int i = 0;
    for (; i < kids.size() && kids.at(i)->z() < 0; ++i)
        collect(kids.at(i), out);
    out.append(item);
    for (; i < kids.size(); ++i)
        collect(kids.at(i), out);
}

// What an item paints, in scene coordinates (empty when nothing).
QRectF paintedRect(QQuickItem *item)
{
    if (!(item->flags() & QQuickItem::ItemHasContents) || effectiveOpacity(item) <= 0.02)
        return {};
    if (isText(item)) {
        const QColor c = item->property("color").value<QColor>();
        return c.alpha() > 0 && !shownText(item).isEmpty() ? LayoutCheck::textRect(item) : QRectF();
    }
    // A rectangle without fill draws at most its outline, never over what lies inside it.
    if (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().alpha() == 0)
        return {};
    return sceneBox(item);
}

// The part a tappable item stands for: an input area laid over a part is that part.
QQuickItem *partOf(QQuickItem *tap)
{
    if (tap->objectName() == QLatin1String("__tapArea") && tap->parentItem())
        return tap->parentItem();
    return tap;
}

// Texts take presses only for their links and pass every other press on.
bool takesPress(const QQuickItem *item)
{
    return item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) && !isText(item);
}

// The topmost item of the tree that a press at a scene point reaches.
QQuickItem *pressTarget(QQuickItem *item, const QPointF &scene)
{
    if (!item->isVisible())
        return nullptr;
    const QPointF local = item->mapFromScene(scene);
    if (item->clip() && !QRectF(0, 0, item->width(), item->height()).contains(local))
        return nullptr;
    QList<QQuickItem *> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (int i = int(kids.size()) - 1; i >= 0 && kids.at(i)->z() >= 0; --i) {
        if (QQuickItem *hit = pressTarget(kids.at(i), scene))
            return hit;
    }
    // The item's own hit shape decides, as in the delivery of a real press.
    if (takesPress(item) && item->contains(local))
        return item;
    for (int i = int(kids.size()) - 1; i >= 0; --i) {
        if (kids.at(i)->z() < 0) {
            if (QQuickItem *hit = pressTarget(kids.at(i), scene))
                return hit;
        }
    }
    return nullptr;
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

// The share of an item that the clipping items above it let show (scene coordinates), and
// whether a scroll mask took part in cutting it.
struct Shown
{
    QRectF rect;
    bool byScrollMask = false;
};
Shown shownPart(const QQuickItem *item, const QRectF &rect)
{
    Shown s{rect, false};
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->clip())
            continue;
        const QRectF clip = sceneBox(p);
        if (!inside(s.rect, clip, 0, 0) && p->property("klScrollMask").toBool())
            s.byScrollMask = true;
        s.rect = s.rect.intersected(clip);
    }
    return s;
}

// Where a scrolling list stands: the list (the mask's child that holds item) at its start,
// at its end.
struct ScrollState
{
    bool atStart = true;
    bool atEnd = true;
};
double listHeight(QQuickItem *list)
{
    return list->height() > 0 ? list->height() : list->childrenRect().bottom();
}
ScrollState scrollState(const QQuickItem *mask, const QQuickItem *item)
{
    QQuickItem *list = const_cast<QQuickItem *>(item);
    while (list && list->parentItem() != mask)
        list = list->parentItem();
    if (!list)
        return {};
    return {list->y() >= -kSlack, list->y() + listHeight(list) <= mask->height() + kSlack};
}

// The share of alpha a rectangle's fill paints with: its colour's, or its gradient's most
// opaque stop.
double fillAlpha(const QQuickItem *rect)
{
    const QJSValue gradient = rect->property("gradient").value<QJSValue>();
    if (gradient.isQObject() && gradient.toQObject()) {
        QQmlListReference stops(gradient.toQObject(), "stops");
        double most = 0;
        for (qsizetype i = 0; i < stops.count(); ++i)
            most = qMax(most, stops.at(i)->property("color").value<QColor>().alphaF());
        return stops.count() > 0 ? most : 1.0;
    }
    if (gradient.isNumber())
        return 1.0; // a preset gradient
    return rect->property("color").value<QColor>().alphaF();
}

// Where a picture's pixels hide what lies under them within a local rectangle: the bounding
// box of the pixels that keep more than kHidingAlpha after the item's opacity, provided they
// fill at least a kOverlap square; empty when its pixels are clear there (a frame's window).
QRectF opaquePixels(const PictureItem *pic, const QRectF &local, double opacity)
{
    const QImage image = pic->image();
    if (image.isNull() || pic->width() <= 0 || pic->height() <= 0)
        return {};
    const QRectF src = pic->sourceRect().isEmpty() ? QRectF(image.rect()) : pic->sourceRect();
    const double sx = src.width() / pic->width(), sy = src.height() / pic->height();
    const QRect px = QRectF(src.x() + local.x() * sx, src.y() + local.y() * sy, local.width() * sx, local.height() * sy)
                         .toAlignedRect()
                         .intersected(image.rect());
    if (px.isEmpty())
        return {};
    const int threshold = int(255 * kHidingAlpha / qMax(0.01, opacity));
    // only the pixels under the area are read, converted once
    const QImage region = image.hasAlphaChannel() ? image.copy(px).convertToFormat(QImage::Format_ARGB32) : QImage();
    int left = px.width(), top = px.height(), right = -1, bottom = -1;
    qint64 count = 0;
    for (int y = 0; y < px.height(); ++y) {
        const QRgb *line = region.isNull() ? nullptr : reinterpret_cast<const QRgb *>(region.constScanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            if (line && qAlpha(line[x]) <= threshold)
                continue;
            left = qMin(left, x), right = qMax(right, x), top = qMin(top, y), bottom = qMax(bottom, y);
            ++count;
        }
    }
    if (count == 0 || count / (sx * sy) < kOverlap * kOverlap)
        return {};
    const QRect box(px.x() + left, px.y() + top, right - left + 1, bottom - top + 1);
    return QRectF((box.x() - src.x()) / sx, (box.y() - src.y()) / sy, box.width() / sx, box.height() / sy);
}

// The scene rectangles within `area` where an item paints with more than kHidingAlpha: a
// picture where its pixels are, a rectangle's fill, or its outline's strips; nothing for a
// part that draws letters or paints nothing.
QList<QRectF> hidingRects(QQuickItem *item, const QRectF &area)
{
    QList<QRectF> out;
    if (drawsLetters(item) || !(item->flags() & QQuickItem::ItemHasContents))
        return out;
    const double opacity = effectiveOpacity(item);
    if (opacity <= kHidingAlpha || !sceneBox(item).intersects(area))
        return out;
    const QRectF local = item->mapRectFromScene(area).intersected(QRectF(0, 0, item->width(), item->height()));
    if (local.isEmpty())
        return out;
    if (const auto *pic = qobject_cast<const PictureItem *>(item)) {
        const QRectF r = opaquePixels(pic, local, opacity);
        if (!r.isEmpty())
            out.append(item->mapRectToScene(r));
        return out;
    }
    if (item->inherits("QQuickRectangle")) {
        if (opacity * fillAlpha(item) > kHidingAlpha) {
            out.append(item->mapRectToScene(local));
            return out;
        }
        const QObject *pen = item->property("border").value<QObject *>();
        const double bw = pen ? pen->property("width").toDouble() : 0;
        if (bw <= 0 || opacity * pen->property("color").value<QColor>().alphaF() <= kHidingAlpha)
            return out;
        const double w = item->width(), h = item->height();
        for (const QRectF &strip : {QRectF(0, 0, w, bw), QRectF(0, h - bw, w, bw), QRectF(0, 0, bw, h), QRectF(w - bw, 0, bw, h)}) {
            const QRectF r = strip.intersected(local);
            if (!r.isEmpty())
                out.append(item->mapRectToScene(r));
        }
        return out;
    }
    const QVariant colour = item->property("color");
    const double alpha = colour.metaType() == QMetaType::fromType<QColor>() ? colour.value<QColor>().alphaF() : 1.0;
    if (opacity * alpha > kHidingAlpha)
        out.append(item->mapRectToScene(local));
    return out;
}

} // namespace

int LayoutCheck::scrollListsToEnd(QQuickItem *root)
{
    int moved = 0;
    if (!root)
        return moved;
    QList<QQuickItem *> items;
    collect(root, items);
    for (QQuickItem *mask : std::as_const(items)) {
        if (!mask->property("klScrollMask").toBool())
            continue;
        for (QQuickItem *list : mask->childItems()) {
            const double h = listHeight(list);
            if (h > mask->height()) {
                list->setY(mask->height() - h);
                ++moved;
            }
        }
    }
    return moved;
}

QString LayoutCheck::kindName(Kind kind)
{
    switch (kind) {
    case Kind::CutText: return QStringLiteral("cut text");
    case Kind::OverlappingText: return QStringLiteral("texts over each other");
    case Kind::CoveredTap: return QStringLiteral("tappable part covered");
    case Kind::OffStage: return QStringLiteral("off the stage");
    case Kind::CoveredText: return QStringLiteral("text covered");
    }
    return QString();
}

QString LayoutCheck::Fault::toString() const
{
    return kindName(kind) + QStringLiteral(": ") + part + (text.isEmpty() ? QString() : QStringLiteral(" \"") + text + QStringLiteral("\""))
           + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QStringLiteral(")"));
}

LayoutCheck::LayoutCheck(QQuickItem *root, const QString &name) : m_root(root), m_name(name) {}

LayoutCheck &LayoutCheck::setPanel(QQuickItem *panel)
{
    m_panel = panel;
    return *this;
}

LayoutCheck &LayoutCheck::skip(QQuickItem *item)
{
    if (item)
        m_skipped.append(item);
    return *this;
}

LayoutCheck &LayoutCheck::addTappable(QQuickItem *part, QQuickItem *through)
{
    if (part)
        m_added.append(Tappable{part, through});
    return *this;
}

LayoutCheck &LayoutCheck::allow(const QString &partPattern, const QString &why)
{
    m_allowed.append({true, Kind::CutText, partPattern, why});
    return *this;
}

LayoutCheck &LayoutCheck::allow(Kind kind, const QString &partPattern, const QString &why)
{
    m_allowed.append({false, kind, partPattern, why});
    return *this;
}

QString LayoutCheck::pathOf(const QQuickItem *root, const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *i = item; i && i != root; i = i->parentItem()) {
        if (!i->objectName().isEmpty() && i->objectName() != QLatin1String("__tapArea"))
            names.prepend(i->objectName());
    }
    if (item && item->objectName().isEmpty()) {
        QString cls = QString::fromLatin1(item->metaObject()->className());
        cls.remove(QRegularExpression(QStringLiteral("^QQuick|_QML.*$|_QMLTYPE.*$")));
        names.append(QLatin1Char('(') + cls + QLatin1Char(')'));
    }
    return names.join(QLatin1Char('.'));
}

QRectF LayoutCheck::textRect(QQuickItem *t)
{
    if (!isText(t) || shownText(t).isEmpty())
        return {};
    const double left = t->property("leftPadding").toDouble(), top = t->property("topPadding").toDouble();
    const double w = t->width() - left - t->property("rightPadding").toDouble();
    const double h = t->height() - top - t->property("bottomPadding").toDouble();
    const double cw = t->property("contentWidth").toDouble();
    const double ch = t->property("contentHeight").toDouble();
    const int ha = t->property("effectiveHorizontalAlignment").isValid() ? t->property("effectiveHorizontalAlignment").toInt()
                                                                          : t->property("horizontalAlignment").toInt();
    const int va = t->property("verticalAlignment").toInt();
    double x = 0, y = 0;
    if (ha & Qt::AlignHCenter)
        x = (w - cw) / 2;
    else if (ha & Qt::AlignRight)
        x = w - cw;
    if (va & Qt::AlignVCenter)
        y = (h - ch) / 2;
    else if (va & Qt::AlignBottom)
        y = h - ch;
    return t->mapRectToScene(QRectF(left + x, top + y, cw, ch));
}

QList<LayoutCheck::Fault> LayoutCheck::cutTexts(QQuickItem *root, const QList<QQuickItem *> &skipped)
{
    QList<Fault> out;
    if (!root)
        return out;
    QList<QQuickItem *> items;
    collect(root, items);
    const QRectF stage = stageRect(root);
    for (QQuickItem *t : std::as_const(items)) {
        if (!isText(t) || !isShown(t) || isSkipped(t, skipped))
            continue;
        const QString text = shownText(t);
        if (text.isEmpty() || t->property("color").value<QColor>().alpha() == 0)
            continue;
        const QRectF drawn = textRect(t);
        const QRectF box = sceneBox(t);
        const double px = t->property("font").value<QFont>().pixelSize();
        const double scaleY = box.height() / qMax(1.0, t->height());
        const double lineSlack = kSlack + kLineSlack * qMax(0.0, px) * scaleY;
        const QString path = pathOf(root, t);
        auto fault = [&](const QString &detail) { out.append({Kind::CutText, path, text, detail}); };
        if (t->property("truncated").toBool()) {
            fault(QStringLiteral("elided"));
            continue;
        }
        const Shown shown = shownPart(t, drawn);
        if (shown.rect.isEmpty() && shown.byScrollMask)
            continue; // a row scrolled out of its list
        if (!stage.isEmpty() && !drawn.intersects(stage))
            continue; // wholly off the stage: a drawer slid away, not a text on screen
        // Own box: the text may be narrower or shorter, never wider or taller.
        if (t->width() > 0 && t->height() > 0 && !inside(drawn, box, kSlack, lineSlack)) {
            fault(QStringLiteral("drawn %1 in a box of %2").arg(rectText(drawn), rectText(box)));
            continue;
        }
        // Clipping items above it. A scrolling list cuts across always, and along only where
        // it cannot scroll further: at its top edge while it shows its start, at its bottom
        // edge while it shows its end.
        bool cut = false;
        for (const QQuickItem *p = t->parentItem(); p && !cut; p = p->parentItem()) {
            if (!p->clip())
                continue;
            const QRectF clip = sceneBox(p);
            bool across = drawn.left() < clip.left() - kSlack || drawn.right() > clip.right() + kSlack;
            if (p->property("klScrollMask").toBool()) {
                const ScrollState at = scrollState(p, t);
                across = across || (at.atStart && drawn.top() < clip.top() - kSlack)
                         || (at.atEnd && drawn.bottom() > clip.bottom() + lineSlack);
            } else {
                across = !inside(drawn, clip, kSlack, lineSlack);
            }
            if (across) {
                fault(QStringLiteral("drawn %1, cut by %2 at %3").arg(rectText(drawn), pathOf(root, p), rectText(clip)));
                cut = true;
            }
        }
        if (cut)
            continue;
        if (!stage.isEmpty() && !shown.rect.isEmpty() && !inside(shown.rect, stage, kSlack, kSlack))
            fault(QStringLiteral("drawn %1 on a stage of %2").arg(rectText(shown.rect), rectText(stage)));
    }
    return out;
}

QList<LayoutCheck::Fault> LayoutCheck::overlappingTexts(QQuickItem *root, const QList<QQuickItem *> &skipped)
{
    QList<Fault> out;
    if (!root)
        return out;
    QList<QQuickItem *> items;
    collect(root, items);
    struct Drawn
    {
        QQuickItem *item;
        QRectF rect;
    };
    QList<Drawn> texts;
    for (QQuickItem *t : std::as_const(items)) {
        if (!isText(t) || !isShown(t) || isSkipped(t, skipped) || t->property("color").value<QColor>().alpha() == 0)
            continue;
        const QRectF r = shownPart(t, textRect(t)).rect;
        if (!r.isEmpty())
            texts.append({t, r});
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRectF both = texts.at(i).rect.intersected(texts.at(j).rect);
            if (both.width() < kOverlap || both.height() < kOverlap)
                continue;
            out.append({Kind::OverlappingText, pathOf(root, texts.at(j).item), shownText(texts.at(j).item),
                        QStringLiteral("over %1 \"%2\" at %3")
                            .arg(pathOf(root, texts.at(i).item), shownText(texts.at(i).item), rectText(both))});
        }
    }
    return out;
}

QList<LayoutCheck::Fault> LayoutCheck::coveredTaps(QQuickItem *root, const QList<QQuickItem *> &skipped,
                                                   const QList<Tappable> &added)
{
    QList<Fault> out;
    if (!root || !root->window())
        return out;
    QQuickItem *scene = root->window()->contentItem();
    QList<QQuickItem *> drawing;
    collect(scene, drawing);
    const QRectF stage = stageRect(root);
    QList<QQuickItem *> mine;
    collect(root, mine);
    QList<Tappable> taps;
    for (QQuickItem *tap : std::as_const(mine)) {
        if (takesPress(tap))
            taps.append(Tappable{tap, tap});
    }
    for (const Tappable &t : added) {
        if (t.part && mine.contains(t.part.data()))
            taps.append(t); // drawn now, under root
    }
    for (const Tappable &entry : std::as_const(taps)) {
        QQuickItem *tap = entry.part;
        const bool declared = entry.through != entry.part;
        if (!tap || tap->width() <= 0 || tap->height() <= 0 || isSkipped(tap, skipped))
            continue;
        const QRectF box = sceneBox(tap);
        if (!declared && (inside(stage, box, 0, 0) || tap->inherits("Backdrop")))
            continue; // a backdrop, a catch-all under a panel or a surface under the whole stage
        QQuickItem *part = partOf(tap);
        const QString path = pathOf(root, part);
        const Shown shown = shownPart(tap, box);
        if (shown.rect.isEmpty()) {
            if (!shown.byScrollMask)
                out.append({Kind::OffStage, path, QString(), QStringLiteral("clipped away at %1").arg(rectText(box))});
            continue;
        }
        const QRectF onStage = shown.rect.intersected(stage);
        if (onStage.isEmpty())
            continue; // wholly off the stage: a drawer slid away
        if (!inside(box, stage, kSlack, kSlack) && inside(shown.rect, box, 0, 0)) {
            out.append({Kind::OffStage, path, QString(), QStringLiteral("at %1 on a stage of %2").arg(rectText(box), rectText(stage))});
            continue;
        }
        const QPointF centre = onStage.center();
        QQuickItem *hit = pressTarget(scene, centre);
        QQuickItem *taker = declared ? entry.through.data() : tap;
        if ((!declared || taker) && hit != taker && hit != tap && !isAncestor(tap, hit)) {
            out.append({Kind::CoveredTap, path, hit ? pathOf(root, partOf(hit)) : QStringLiteral("nothing"),
                        QStringLiteral("a press at %1,%2 goes elsewhere").arg(qRound(centre.x())).arg(qRound(centre.y()))});
            continue;
        }
        // Drawn over it: anything painted after the part's whole subtree at that point. Texts
        // are captions (presses pass through them); a part that paints nothing is the hit area
        // of what its parent draws (a row's pictures and plates), so only things from outside
        // that parent cover it.
        const qsizetype first = drawing.indexOf(part);
        qsizetype last = first;
        bool paints = false;
        for (qsizetype k = first; k >= 0 && k < drawing.size() && (k == first || isAncestor(part, drawing.at(k))); ++k) {
            last = k;
            paints = paints || !paintedRect(drawing.at(k)).isEmpty();
        }
        if (first < 0)
            continue;
        // A part added as tappable is covered by anything drawn after it but its own content.
        const QQuickItem *owner = paints || declared ? part : part->parentItem();
        for (qsizetype k = drawing.size() - 1; k > last; --k) {
            QQuickItem *over = drawing.at(k);
            if (isText(over) || isAncestor(over, part) || isAncestor(owner, over) || isSkipped(over, skipped))
                continue;
            const QRectF painted = paintedRect(over);
            if (!painted.isEmpty() && painted.contains(centre) && shownPart(over, painted).rect.contains(centre)) {
                const QString what = isText(over) ? QStringLiteral(" \"") + shownText(over) + QLatin1Char('"') : QString();
                out.append({Kind::CoveredTap, path, pathOf(root, over) + what,
                            QStringLiteral("drawn over at %1,%2").arg(qRound(centre.x())).arg(qRound(centre.y()))});
                break;
            }
        }
    }
    return out;
}

QList<LayoutCheck::Fault> LayoutCheck::coveredTexts(QQuickItem *root, const QList<QQuickItem *> &skipped)
{
    QList<Fault> out;
    if (!root || !root->window())
        return out;
    QList<QQuickItem *> drawing;
    collect(root->window()->contentItem(), drawing);
    QHash<const QQuickItem *, qsizetype> order;
    for (qsizetype k = 0; k < drawing.size(); ++k)
        order.insert(drawing.at(k), k);
    const QRectF stage = stageRect(root);
    QList<QQuickItem *> mine;
    collect(root, mine);
    for (QQuickItem *t : std::as_const(mine)) {
        if (!isText(t) || !isShown(t) || isSkipped(t, skipped) || t->property("color").value<QColor>().alpha() == 0)
            continue;
        QRectF glyphs = shownPart(t, textRect(t)).rect;
        if (!stage.isEmpty())
            glyphs = glyphs.intersected(stage);
        if (glyphs.width() <= kOverlap || glyphs.height() <= kOverlap)
            continue;
        // The letters themselves: a thin rule or outline hides them where it runs through them.
        const QRectF letters = glyphs.adjusted(kOverlap, glyphs.height() * kLineMargin, -kOverlap, -glyphs.height() * kLineMargin);
        // From the top of the drawing down to the text: the first part that hides it.
        for (qsizetype k = drawing.size() - 1; k > order.value(t, drawing.size()); --k) {
            QQuickItem *over = drawing.at(k);
            if (isSkipped(over, skipped))
                continue;
            QRectF hidden;
            for (const QRectF &r : hidingRects(over, glyphs)) {
                const QRectF shown = shownPart(over, r).rect;
                const QRectF both = shown.intersected(glyphs), through = shown.intersected(letters);
                if ((both.width() > kOverlap && both.height() > kOverlap)
                    || (!through.isEmpty() && qMax(through.width(), through.height()) > kOverlap))
                    hidden = both;
            }
            if (!hidden.isEmpty()) {
                out.append({Kind::CoveredText, pathOf(root, t), shownText(t),
                            QStringLiteral("under %1 at %2").arg(pathOf(root, over), rectText(hidden))});
                break;
            }
        }
    }
    return out;
}

QList<LayoutCheck::Fault> LayoutCheck::offStage(QQuickItem *panel)
{
    QList<Fault> out;
    if (!panel || !panel->isVisible())
        return out;
    const QRectF stage = stageRect(panel);
    const QRectF box = sceneBox(panel);
    if (!stage.isEmpty() && !inside(box, stage, kSlack, kSlack))
        out.append({Kind::OffStage, panel->objectName().isEmpty() ? QStringLiteral("(panel)") : panel->objectName(), QString(),
                    QStringLiteral("panel at %1 on a stage of %2").arg(rectText(box), rectText(stage))});
    return out;
}

QList<LayoutCheck::Fault> LayoutCheck::faults() const
{
    QList<QQuickItem *> skipped;
    for (const QPointer<QQuickItem> &s : m_skipped) {
        if (s)
            skipped.append(s.data());
    }
    QList<Fault> all;
    if (!m_root)
        return all;
    all << cutTexts(m_root, skipped) << overlappingTexts(m_root, skipped) << coveredTexts(m_root, skipped)
        << coveredTaps(m_root, skipped, m_added);
    if (m_panel)
        all << offStage(m_panel);
    return all;
}

bool LayoutCheck::isAllowed(const Fault &f, const Allowed **which) const
{
    for (const Allowed &a : m_allowed) {
        if (!a.anyKind && a.kind != f.kind)
            continue;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(a.pattern));
        if (re.match(f.part).hasMatch()) {
            if (which)
                *which = &a;
            return true;
        }
    }
    return false;
}

QList<LayoutCheck::Fault> LayoutCheck::problems() const
{
    QList<Fault> out;
    for (const Fault &f : faults()) {
        if (!isAllowed(f))
            out.append(f);
    }
    return out;
}

QString LayoutCheck::report() const
{
    const QList<Fault> p = problems();
    if (p.isEmpty())
        return QString();
    QStringList lines{m_name.isEmpty() ? QStringLiteral("layout") : m_name};
    for (const Fault &f : p)
        lines << QStringLiteral("  ") + f.toString();
    return lines.join(QLatin1Char('\n'));
}

QStringList LayoutCheck::allowedSeen() const
{
    QStringList out;
    for (const Fault &f : faults()) {
        const Allowed *a = nullptr;
        if (isAllowed(f, &a) && a) {
            const QString line = a->pattern + QStringLiteral(": ") + a->why;
            if (!out.contains(line))
                out.append(line);
        }
    }
    return out;
}
