/*
 * Turns raw mouse, wheel and touch events into the callbacks its owner sets, with m_down pairing
 * each release with a press and m_pinchDistance carrying the finger distance from one touch event
 * to the next.
 */
#include "MapDragSurface.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

MapDragSurface::MapDragSurface(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void MapDragSurface::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_down = true;
    if (onPress)
        onPress(e->scenePosition());
}

void MapDragSurface::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (m_down && onMove)
        onMove(e->scenePosition());
}

void MapDragSurface::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!m_down)
        return;
    m_down = false;
    if (onRelease)
        onRelease(e->scenePosition());
}

// Another item has taken the pointer: later moves and the release are dropped, and onRelease is
// not called.
void MapDragSurface::mouseUngrabEvent() { m_down = false; }

void MapDragSurface::wheelEvent(QWheelEvent *e)
{
    e->accept();
    const double steps = e->angleDelta().y() / 120.0;
    if (steps != 0 && onWheel)
        onWheel(steps);
}

void MapDragSurface::touchEvent(QTouchEvent *e)
{
    const auto &points = e->points();
    if (points.size() >= 2) {
        e->accept();
        // The first two-finger event only records the distance; from 100 to 110 the next one
        // reports 1.1.
        const double d = QLineF(points.at(0).scenePosition(), points.at(1).scenePosition()).length();
        if (m_pinchDistance > 0 && d > 0 && onPinch)
            onPinch(d / m_pinchDistance);
        m_pinchDistance = d;
        if (e->type() == QEvent::TouchEnd)
            m_pinchDistance = 0;
        return;
    }
    m_pinchDistance = 0;
    e->ignore(); // one finger: Qt turns it into mouse events
}
