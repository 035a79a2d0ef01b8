#pragma once

#include <QPointF>
#include <QQuickItem>
#include <functional>

// A transparent input surface under a map picture whose own parts take no pointer input:
// it reports presses, moves and releases of the mouse (or one finger), wheel steps, and
// the scale factor of a two-finger pinch.
class MapDragSurface : public QQuickItem
{
    Q_OBJECT
public:
    explicit MapDragSurface(QQuickItem *parent = nullptr);

    std::function<void(const QPointF &scenePos)> onPress, onMove, onRelease;
    std::function<void(double delta)> onWheel;       // wheel steps (one notch = 1)
    std::function<void(double factor)> onPinch;      // distance now / distance before

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *e) override;
    void touchEvent(QTouchEvent *e) override;

private:
    bool m_down = false;
    double m_pinchDistance = 0;
};
