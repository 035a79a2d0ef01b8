#pragma once

#include "GameWin.h"

#include <QPointF>
#include <QRectF>
#include <QPointer>
#include <QStringList>

class MapDragSurface;

// What the two full-screen overview maps share. Unlike other windows they work in physical
// stage pixels: not scaled, the skin neither scaled nor fitted. A layout pass stretches `bg`
// and `contentmask` over the stage, lines the buttons up along the bottom edge, and loads the
// scenario's thumb map movie into `content`, masked. The map zooms (wheel on desktops, pinch
// on phones), drags, and switches to a full view at the scale that fits the whole map.
// A backdrop tap does nothing.
//
// The map is fitted to its view area (the stage, less a panel the window keeps beside it):
// the normal view never shows the map smaller than the area, so a thumb map smaller than the
// stage is enlarged until it covers it (zoom from that scale up to nMaxScale times it, never
// below nMinScale), and it drags and clamps within the area; the full view shows the whole
// map centred in the area.
class ThumbMapWin : public GameWin
{
    Q_OBJECT
public:
    Q_INVOKABLE void setPosition();

    QQuickItem *map() const;       // the movie in `content`, or null
    QQuickItem *mapHolder() const; // `content`
    bool isFullView() const { return isFull; }
    double zoom() const { return nScale; }
    double fitScale() const { return nFullScreenScale; }
    // The stage rectangle the map is fitted to (physical pixels).
    virtual QRectF viewArea() const;
    // The normal view's zoom limits: from the scale at which the map covers the view area
    // (nMinScale when that is more) to nMaxScale times that scale (at least nMaxScale).
    double zoomFloor() const;
    double zoomCeiling() const;
    // The scale the map shows at now.
    double viewScale() const;

    // The inputs, as the stage's events drive them.
    void wheelZoom(double delta);
    void pinchZoom(double factor);
    void toggleFullView();

protected:
    ThumbMapWin(QQuickItem *container, const QString &swfPath);

    // The buttons along the bottom edge, from the right, 20 px apart; and those from the left.
    virtual QStringList rightButtons() const { return {QStringLiteral("close"), QStringLiteral("fullscreen")}; }
    virtual QStringList leftButtons() const { return {}; }
    virtual void layoutExtras(double W, double H) { (void)W; (void)H; }
    // The movie has arrived in `content` (at scale 1, at the origin).
    virtual void onMapArrived(QQuickItem *movie) = 0;
    // Where the map goes after a view change (scale already applied): in the full view
    // centred in the view area, else clamped.
    virtual void placeMap();
    // Before a zoom step or entering the full view.
    virtual void rememberView() {}
    // A press and its release on the map (after the drag's own handling).
    virtual void onMapPress(const QPointF &scenePos) { (void)scenePos; }
    virtual void onMapRelease(const QPointF &scenePos) { (void)scenePos; }

    void applyView();        // frame of `fullscreen`, scale, MainCity, placement
    void clampMap();         // keeps the map covering the view area where it can
    // After the view area changed: the full view's scale anew, the map still covering it.
    void refitToViewArea();
    void centreMap();        // the map's middle on the view area's middle
    // Keeps a map position within the view area: an axis on which the map is larger moves
    // between the area's far edge and its near edge, a smaller one sits at the near edge.
    QPointF clampedPosition(const QPointF &position) const;
    double zoomed(double scale) const; // kept between zoomFloor() and zoomCeiling()
    void setMainCityShown(bool shown);
    QQuickItem *mainCity() const;

    void onSkinLoadEnded() override { layout(); }
    // The backdrop does nothing, unless the skin or its close button is missing.
    void onBackgroundClickHandle() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;

    bool isFull = false;
    double nScale = 1;
    double nMinScale = 1;
    double nMaxScale = 2;
    double nFullScreenScale = 1;

private:
    void layout();
    void loadMap();
    QPointer<MapDragSurface> m_surface;
    bool m_dragging = false;
    QPointF m_dragFrom, m_mapFrom;
};
