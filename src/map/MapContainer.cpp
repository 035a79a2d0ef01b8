/*
 * Turns mouse, hover and touch events into signals that carry scene positions, and leaves the
 * reaction to the listeners. One flag ties moves and releases to an earlier press. Two fingers are
 * reported as a pinch, while a single finger goes back to Qt as mouse input.
 */
#include "MapContainer.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

MapContainer::MapContainer(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    // Scaling leaves the top left corner in place, so the position is the pan offset at every
    // zoom.
    setTransformOrigin(QQuickItem::TopLeft);
}

void MapContainer::mousePressEvent(QMouseEvent *e)
{
    m_down = true;
    e->accept();
    emit pressed(e->scenePosition());
}

void MapContainer::mouseMoveEvent(QMouseEvent *e)
{
    if (m_down)
        emit moved(e->scenePosition());
}

void MapContainer::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_down)
        return;
    m_down = false;
    emit released(e->scenePosition());
}

void MapContainer::mouseUngrabEvent()
{
    m_down = false;
}

void MapContainer::hoverEnterEvent(QHoverEvent *e)
{
    emit pointerEntered(e->scenePosition());
}

void MapContainer::hoverMoveEvent(QHoverEvent *e)
{
    emit pointerMoved(e->scenePosition());
}

void MapContainer::hoverLeaveEvent(QHoverEvent *)
{
    emit pointerLeft();
}

void MapContainer::touchEvent(QTouchEvent *e)
{
    const auto points = e->points();
    if (points.size() >= 2) {
        const QPointF a = points.at(0).scenePosition(), b = points.at(1).scenePosition();
        const double d = std::hypot(a.x() - b.x(), a.y() - b.y());
        if (!m_pinching) {
            m_pinching = true;
            m_pinchDistance = d;
            emit pinchBegan();
        } else if (m_pinchDistance > 0 && d > 0) {
            // The factors multiply up: from 100 to 150 gives 1.5, then 150 to 180 gives 1.2, so
            // 1.8 in all. A zero distance is skipped, which keeps the division defined.
            emit pinchUpdated(d / m_pinchDistance);
            m_pinchDistance = d;
        }
        e->accept();
        return;
    }
    if (m_pinching && (e->type() == QEvent::TouchEnd || points.size() < 2)) {
        m_pinching = false;
        emit pinchEnded();
    }
    // One finger: let Qt turn it into mouse events.
    e->ignore();
}
