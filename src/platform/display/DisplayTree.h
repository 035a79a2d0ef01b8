#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <functional>

// Helpers over the display tree of QQuickItems. Every helper does nothing (or answers
// empty) for a missing item.
//
// Parts are found by objectName, breadth-first over childItems, first match; a dotted
// path ("tool.newgame") searches each name under the item found for the one before.
// Frames of a Movie that are not shown are skipped, together with everything in them.
class DisplayTree
{
public:
    DisplayTree() = delete;

    // ---- parts ----
    // Silent lookup: nullptr when missing.
    static QQuickItem *find(QQuickItem *root, const QString &path);
    // Lookup that reports a missing part once per skin and path through the reporter. A
    // part taken out with removePart() is gone on purpose: looking it up again is silent.
    static QQuickItem *part(QQuickItem *root, const QString &path);
    // Takes a part out of its skin for good (a control this platform or game does without):
    // hidden, off its parent, deleted later, and its name kept on the skin root so that
    // later lookups of it are no missing part.
    static void removePart(QQuickItem *part);
    static bool isRemovedPart(const QQuickItem *root, const QString &path);
    template<typename T>
    static T *partAs(QQuickItem *root, const QString &path) { return qobject_cast<T *>(part(root, path)); }

    // The reporter receives one line per problem ("skin <name>: missing part <path>").
    // Without one the lines go to qWarning. The shell installs the error log.
    static void setMissingPartReporter(std::function<void(const QString &)> reporter);
    // Reports a line every time.
    static void report(const QString &line);
    // Reports "skin <skin of item>: missing <what>" once per skin and what.
    static void reportMissingOnce(const QQuickItem *item, const QString &what);
    // Forgets which problems were reported (tests).
    static void resetReports();
    // The skin an item belongs to: the "skinPath" of the nearest skin root above it (set by
    // SkinFactory), else the objectName of its topmost named ancestor.
    static QString skinNameOf(const QQuickItem *item);

    // ---- look ----
    static void setVisible(QQuickItem *item, bool visible);
    static void setAlpha(QQuickItem *item, double alpha);
    static void setPosition(QQuickItem *item, double x, double y);
    // Uniform scale about the item's top-left corner.
    static void setScale(QQuickItem *item, double scale);
    // Scale of each axis on its own, about the top-left corner.
    static void setScaleXY(QQuickItem *item, double sx, double sy);
    static double scaleX(const QQuickItem *item);
    static double scaleY(const QQuickItem *item);
    // The displayed size: the natural size times the scales. The natural size is width and
    // height when both are above 0, else the size of the visible content's bounds.
    static QSizeF naturalSize(QQuickItem *item);
    static QSizeF displayedSize(QQuickItem *item);
    // Sets the displayed width and height each on its own (0 keeps that axis natural).
    static void setDisplayedSize(QQuickItem *item, double width, double height);
    // Press feedback of controls: alpha 0.6 while pressed, 1 after.
    static void pressDown(QQuickItem *control);
    static void pressUp(QQuickItem *control);

    // ---- geometry ----
    // The bounds of the item and its visible content in the coordinates of space (the item's
    // parent when space is nullptr). Empty for an item without size or content.
    static QRectF bounds(QQuickItem *item, QQuickItem *space = nullptr);
    // The union of two rectangles where an empty (null) one adds nothing.
    static QRectF unite(const QRectF &a, const QRectF &b);
    // The topmost visible item under a scene point in root's tree (root included), or
    // nullptr. Items with size only; alpha 0 still counts; an item whose property
    // "mouseEnabled" is false lets the point through to what lies below it; clipping items
    // hide what lies outside them.
    static QQuickItem *hitTest(QQuickItem *root, const QPointF &scenePoint);
    // Whether item or one of its visible content items lies under the scene point.
    static bool hitTestPoint(QQuickItem *item, const QPointF &scenePoint);
    static bool isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item);

    // ---- window helpers ----
    // Scales item uniformly about its top-left corner so that, aspect kept, its binding side
    // becomes int(logical side * fraction): when it is relatively wider than the logical
    // stage its width, otherwise its height. Enlarges as well as shrinks; does not move it.
    static void fitInto(QQuickItem *item, double logicalWidth, double logicalHeight, double fraction = 1.0);
    // Shakes item vertically: four elastic ease-out moves of 0.05 s at 0, 0.05, 0.1 and
    // 0.15 s to y + 10, y - 10, y + 10, y - 10; then y is set back and onDone runs (not when
    // the item was destroyed meanwhile).
    static void shake(QQuickItem *item, std::function<void()> onDone = {});
    // Paints every visible pixel of item and its content in rgb keeping each pixel's alpha:
    // the fill and border colours of rectangles, text colours, the fill and stroke of shape
    // paths, Image pictures (a tinted copy made once), Picture items and movie strips.
    static void setTint(QQuickItem *item, QRgb rgb);
    // Multiply blending (on) or ordinary blending (off) for every picture in item's tree: a
    // multiplying picture darkens what lies below it by its colour (see PictureItem).
    static void setMultiply(QQuickItem *item, bool on);

    // ---- removal ----
    // Takes item off its parent (container when given and holding it); nothing for an item
    // without parent.
    static void detach(QQuickItem *item, QQuickItem *container = nullptr);
    // detach() and then deleteLater(); an item without parent is left alone.
    static void remove(QQuickItem *item, QQuickItem *container = nullptr);

    // Child items in drawing order (stable by z), bottom first.
    static QList<QQuickItem *> paintOrder(const QQuickItem *item);
    // False for the frames of a Movie that are not shown.
    static bool isShownFrame(const QQuickItem *item);
};
