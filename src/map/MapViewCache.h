#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Keeps the still part of the map (tiles, regions, lines, markers, landmarks) as pictures of
// the screen's own pixels, in square pieces, so a frame while panning copies pictures instead
// of drawing hundreds of scaled, tinted, half-transparent images. Only the software renderer
// needs it; with any other renderer, or a window whose pixel ratio is not 1, the map is drawn
// live as before.
//
// The map's ground layers live in `ground`, the one child of `frame`. Drawn live, frame lies in
// the view container (the pan offset and zoom) and changes nothing. With the pieces, frame
// stands still in the clip, away from the screen (OFFSTAGE: nothing drawn over the screen
// covers it), with the inverse of the clip's scale, and ground carries the whole
// screen scale, so one unit of frame is one screen pixel, the pieces' source rectangles are
// whole pixels, and panning touches none of the ground's thousands of nodes. The pieces are
// drawn by this item, a child of the clip below the view, also one unit a screen pixel, so each
// piece is copied 1:1. Ground items are then not where they are seen: `sceneOf` and
// `groundScenePoint` translate.
//
// A piece in sight follows every change of the ground (it is drawn again in the frame after
// the change is seen); a piece in the ring just outside the view is drawn ahead, one a frame,
// and catches up on changes when it comes into sight. A zoom or a new screen scale starts the
// pieces again.
class MapViewCache : public QQuickItem
{
    Q_OBJECT
public:
    static constexpr int PIECE = 512;
    // How far beyond the screen's top-left corner the standing ground is kept.
    static constexpr int OFFSTAGE = 4096;

    // clip: the clipping item the view lies in; view: the pan and zoom container; frame and
    // ground: made by the caller inside view (ground holds the ground layers).
    MapViewCache(QQuickItem *clip, QQuickItem *view, QQuickItem *frame, QQuickItem *ground);

    // Whether the pieces stand in for the live ground (the software renderer with a pixel
    // ratio of 1). Off: the ground is drawn live and no piece exists.
    bool isActive() const { return m_active; }
    // Tests can force it (the decision is otherwise taken when the item reaches a window).
    void setActive(bool on);

    // Where a point of an item is seen on the screen (ground items are drawn by the pieces).
    QPointF sceneOf(const QQuickItem *item, QPointF local) const;
    // A seen screen point as the ground items' own scene point (for their hit tests).
    QPointF groundScenePoint(QPointF scenePos) const;

    // The screen pixels per ground unit the pieces are made for, and the pieces in use.
    double pieceScale() const { return m_scale; }
    int piecesInSight() const { return m_inSight; }
    // Changes of the ground seen so far (each makes every piece stale).
    int groundChanges() const { return m_generation; }
    // Pieces drawn ahead so far (for tests and the benchmark).
    int aheadDrawn() const { return m_aheadDrawn; }

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Piece
    {
        QQuickItem *source = nullptr; // the ShaderEffectSource
        QPoint key;
        bool assigned = false;
        int drawnAt = -1; // the ground change it shows
        bool fresh = false; // made and not drawn yet
    
    };
    Q_SLOT void groundChanged();
    void watchGround();
    void decide();
    void clear();
    void polishLater();
    // Asks a piece to be drawn in this frame; true when it must be drawn again in the next.
    bool draw(Piece *p);
    void dropPieces();
    void placeFrame();
    Piece *take(QList<Piece *> &spare);
    double clipScale() const;

    QPointer<QQuickItem> m_clip, m_view, m_frame, m_ground;
    QList<Piece *> m_pieces;
    QHash<QPoint, Piece *> m_byKey;
    double m_scale = 0;
    bool m_active = false;
    bool m_forced = false;
    int m_aheadDrawn = 0;
    int m_inSight = 0;
    int m_generation = 0;
    double m_stretchedTo = 0; // the scale the old pieces are stretched to for a frame
    QQuickItem *m_watch = nullptr;
    QPointer<QObject> m_watchTexture;
    QPointer<QQuickWindow> m_window;
    bool m_drawing = false;
};
