#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QTransform>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QQuickItem;

// What a part of a PaintedTree draws, taken from the items at one moment: drawing it reads
// no item, so it can run on another thread while the items change.
class PaintJob
{
public:
    // Draws into p, whose transform maps the tree root's units to its device.
    void run(QPainter &p) const;
    // Draws on a worker thread into a new picture (size, format, first filled with `fill`;
    // t maps root units to its pixels); `done` then runs on the game thread with it, unless
    // `owner` is gone by then.
    // A higher priority is drawn first; a drawing whose `dropped` flag is set by the time a
    // worker takes it up is left out (and `done` not called).
    void start(const QSize &size, QImage::Format format, const QColor &fill, const QTransform &t, QObject *owner,
               std::function<void(const QImage &)> done, int priority = 0,
               std::shared_ptr<const std::atomic<bool>> dropped = {}) const;
    // Waits for every drawing started (at most timeoutMs when it is not negative) and hands
    // the finished pictures over (tests, screenshots, a view with nothing to show yet).
    static void finishAll(int timeoutMs = -1);
    bool isEmpty() const { return m_ops.empty(); }
    int size() const { return int(m_ops.size()); }
    struct Op; // one drawing step (PaintedTree.cpp)

private:
    friend class PaintedTree;
    std::vector<std::shared_ptr<const Op>> m_ops;
};

// Draws a tree of stage items with a QPainter, without the scene graph: for trees kept off
// the window (the map's still layers, an order model's look) whose pictures are made in C++.
// It keeps a copy of the tree's geometry (each item's place, opacity, visibility and clip in
// the root's units, and the box of every subtree), follows every change of the items through
// their signals, and says which parts of the root changed (flush()), so a picture of a part
// is drawn again only when something in it changed. It draws pictures (with their tint and
// multiply blending), backdrops, rectangles (fill, gradient, border, radius), texts and plain
// containers, with their transforms, opacities and clips; an item of another kind that draws
// something is reported once and left out.
class PaintedTree : public QObject
{
    Q_OBJECT
public:
    explicit PaintedTree(QQuickItem *root, QObject *parent = nullptr);
    ~PaintedTree() override;

    QQuickItem *root() const { return m_root; }
    // Brings the copy up to date and gives the parts of the root (in its units) that look
    // different since the last flush: the old and the new box of every changed subtree.
    QList<QRectF> flush();
    // Whether a change waits for flush().
    bool isDirty() const { return !m_dirty.isEmpty(); }
    // What lies in `area` (root units), to be drawn now or on another thread. Call flush()
    // first.
    PaintJob job(const QRectF &area) const;
    // Draws what lies in `area` into p, whose transform maps root units to its device.
    void paint(QPainter &p, const QRectF &area) const { job(area).run(p); }
    // The box of everything drawn, in root units (after a flush).
    QRectF bounds() const;
    int itemCount() const { return m_count; }

signals:
    // Something in the tree changed (once until the next flush).
    void changed();

private:
    friend class PaintedTreeRelay;
    struct Node;
    Node *make(QQuickItem *item, Node *parent);
    void drop(Node *n);
    void watch(Node *n);
    void syncChildren(Node *n);
    void collect(Node *n);
    void uniteBounds(Node *n);
    void collectOps(PaintJob &job, const Node *n, const QRectF &area) const;
    std::shared_ptr<const PaintJob::Op> makeOp(const Node *n) const;
    void mark(Node *n, bool structure);
    void touch(Node *n, bool structure);
    void touchOrder(Node *n);
    void gone(Node *n, QObject *object);

    QPointer<QQuickItem> m_root;
    Node *m_top = nullptr;
    QSet<Node *> m_dirty;
    int m_count = 0;
    bool m_told = false;
};
