#pragma once

#include "GameWin.h"

#include <QPointF>
#include <QPointer>
#include <QStringList>

class MapDragSurface;

// What the two full-screen overview maps share. Unlike other windows they work in physical
// stage pixels: not scaled, the skin neither scaled nor fitted. A layout pass stretches `bg`
// and `contentmask` over the stage, lines the buttons up along the bottom edge, and loads the
// scenario's thumb map movie into `content`, masked. The map zooms (wheel on desktops, pinch
// on phones, between nMinScale and nMaxScale), drags within the mask, and switches to a full
// view at the scale that fits the whole map. A backdrop tap does nothing.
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
    // Where the map goes after a view change (scale already applied).
    virtual void placeMap() { clampMap(); }
    // Before a zoom step or entering the full view.
    virtual void rememberView() {}
    // A press and its release on the map (after the drag's own handling).
    virtual void onMapPress(const QPointF &scenePos) { (void)scenePos; }
    virtual void onMapRelease(const QPointF &scenePos) { (void)scenePos; }

    void applyView();        // frame of `fullscreen`, scale, MainCity, placement
    void clampMap();         // keeps the map covering the stage where it can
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
