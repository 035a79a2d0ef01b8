#pragma once

#include <QPointF>
#include <QQuickItem>

// The map container: it carries the view's pan offset (its position) and zoom (its scale)
// and takes the pointer input aimed at the map (presses on tiles, regions, markers,
// landmarks and models all reach it). It reports positions in scene (stage) pixels.
class MapContainer : public QQuickItem
{
    Q_OBJECT
public:
    explicit MapContainer(QQuickItem *parent = nullptr);

signals:
    void pressed(QPointF scenePos);
    void moved(QPointF scenePos);
    void released(QPointF scenePos);
    void pointerEntered(QPointF scenePos);
    void pointerMoved(QPointF scenePos);
    void pointerLeft();
    // A pinch: begin, update (scale factor since the previous event), end.
    void pinchBegan();
    void pinchUpdated(double factor);
    void pinchEnded();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *e) override;
    void hoverMoveEvent(QHoverEvent *e) override;
    void hoverLeaveEvent(QHoverEvent *e) override;
    void touchEvent(QTouchEvent *e) override;

private:
    bool m_down = false;
    bool m_pinching = false;
    double m_pinchDistance = 0;
};
