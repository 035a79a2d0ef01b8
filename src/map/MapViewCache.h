#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>
#include <memory>

class PaintedTree;

// Keeps the still part of the map (tiles, the pick overlay, regions and lines, markers,
// landmarks) as pictures of the screen's own (device) pixels, in square pieces, so a frame copies a
// few pictures instead of drawing hundreds of scaled, tinted, half-transparent images, and
// holds pixels only for the view and the ring around it (drawn live, every tile and region
// keeps a backing picture and a texture of its own: more than a gigabyte on the large map).
// It serves every renderer and every pixel ratio (a piece is PIECE device pixels square).
//
// The ground layers live in `ground`, the one child of `frame`. Drawn live, frame lies in the
// view container (the pan offset and zoom). With the pieces, frame is taken off the window:
// its items are no part of the scene (no scene-graph node, no painted backing picture of
// their own); a PaintedTree follows them and draws the pieces in C++, a piece again only when
// something in it changed. Ground items then stand in map pixels at zoom 1 with no screen of
// their own: `sceneOf` and `groundScenePoint` translate.
//
// Pieces are drawn on worker threads from what the items show at that moment (a PaintJob),
// nearest the view's centre first: those in sight, then the ring just outside the view, drawn
// ahead of need. A piece whose part of the map changed keeps its picture until the new one
// lands; after a zoom the old pictures, stretched to the new zoom, stand in for the new ones.
// A frame of the game thread only hands the finished pictures to the screen.
class MapViewCache : public QQuickItem
{
    Q_OBJECT
public:
    static constexpr int PIECE = 512;
    // How far (device pixels) the ring of pieces drawn ahead reaches outside the view.
    static constexpr int AHEAD = PIECE / 2;
    // Where a piece in sight has nothing to show yet (a new view), a picture of a quarter of
    // its pixels is drawn first; the frame waits for those at most this long (ms).
    static constexpr int PREVIEW = PIECE / 4;
    static constexpr int PREVIEW_WAIT_MS = 20;

    // clip: the clipping item the view lies in; view: the pan and zoom container; frame and
    // ground: made by the caller inside view (ground holds the ground layers).
    MapViewCache(QQuickItem *clip, QQuickItem *view, QQuickItem *frame, QQuickItem *ground);
    ~MapViewCache() override;

    // Whether the pieces stand in for the live ground (on once the item is in a window whose
    // scene graph is up). Off: the ground is drawn live and no piece exists.
    bool isActive() const { return m_active; }
    // Tests can force it (the decision is otherwise taken when the item reaches a window).
    void setActive(bool on);

    // Where a point of an item is seen on the screen (ground items are drawn by the pieces).
    QPointF sceneOf(const QQuickItem *item, QPointF local) const;
    // A seen screen point as the ground items' own scene point (for their hit tests).
    QPointF groundScenePoint(QPointF scenePos) const;

    // The device pixels per map pixel the pieces are made for, and the pieces in sight.
    double pieceScale() const { return m_scale; }
    int piecesInSight() const { return m_inSight; }
    // Changes of the ground seen so far.
    int groundChanges() const { return m_generation; }
    // Pieces drawn ahead (in the ring outside the view) so far, and pieces drawn in all.
    int aheadDrawn() const { return m_aheadDrawn; }
    int piecesDrawn() const { return m_drawn; }
    // Pieces with a picture (on the screen or about to be) at the current zoom, and of the
    // previous zoom still standing in.
    int piecesHeld() const;
    int oldPiecesHeld() const;
    // Whether every piece in sight shows the ground as it is now at the current zoom.
    bool isSettled() const;
    // Draws every piece in sight (and the ring) that is missing or behind and waits for them
    // (tests, screenshots).
    void settle();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Piece
    {
        QPoint key;
        double scale = 0;
        QImage image;        // drawn and not yet handed to the screen
        bool shown = false;  // a picture of it is on the screen
        bool stale = true;   // its part of the map changed since its last drawing began
        bool pending = false; // being drawn
        int version = 0;     // of its last drawing
        quint64 id = 0;
        // Set when the piece goes: its drawings not yet begun are left out.
        std::shared_ptr<std::atomic<bool>> dropped = std::make_shared<std::atomic<bool>>(false);
    };
    struct Sight
    {
        int i0 = 0, i1 = -1, j0 = 0, j1 = -1; // in sight
        int a0 = 0, a1 = -1, b0 = 0, b1 = -1; // with the ring
    };
    void decide();
    void clear();
    void placeFrame();
    // Device pixels per scene pixel of the clip item, and of the window.
    double clipScale() const;
    double pixelRatio() const;
    Sight sightAt(double scale) const;
    QRectF mapRectOf(const Piece &p) const;
    void draw(Piece &p, bool preview = false, bool inSight = true);
    // Takes a piece off the screen and forgets it.
    void discard(Piece *p);
    void landed(quint64 id, int version, const QImage &image, bool preview);
    void dropOldWhenCovered();
    void markStale(const QList<QRectF> &areas);
    bool covers(const QList<Piece *> &set, const QRectF &mapRect) const;
    void run(bool everything);
    Q_SLOT void groundChanged();

    QPointer<QQuickItem> m_clip, m_view, m_frame, m_ground;
    std::unique_ptr<PaintedTree> m_tree;
    QHash<QPoint, Piece *> m_pieces; // at the current scale
    QList<Piece *> m_old;            // of the previous scale, shown stretched until replaced
    QList<quint64> m_dropped;        // pieces whose pictures leave the screen
    double m_scale = 0;
    bool m_active = false;
    bool m_forced = false;
    int m_aheadDrawn = 0, m_drawn = 0, m_inSight = 0, m_generation = 0;
    quint64 m_nextId = 0;
    QPointer<QQuickWindow> m_window;
    bool m_running = false;
    int m_previewsOut = 0; // quick pictures asked for and not landed yet
};
