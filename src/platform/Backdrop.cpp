/*
 * Paints a plain rectangle and turns a press and release pair into a tap. The press records
 * whether it began on the keep-out item, and the release combines that with its own position
 * before tapped is emitted.
 */
#include "Backdrop.h"

#include <QSGSimpleRectNode>

Backdrop::Backdrop(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void Backdrop::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
    emit colorChanged();
}

QSGNode *Backdrop::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGSimpleRectNode *>(old);
    // The node is created on the first paint and reused afterwards.
    if (!node)
        node = new QSGSimpleRectNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}

bool Backdrop::isKeptOut(const QPointF &scenePos) const
{
    if (!m_keepOut || !m_keepOut->isVisible())
        return false;
    // Testing in the item's own coordinates keeps the boxes right when it is moved or scaled.
    const QPointF p = m_keepOut->mapFromScene(scenePos);
    const QRectF own(0, 0, m_keepOut->width(), m_keepOut->height());
    if (!own.isEmpty() && own.contains(p))
        return true;
    const QRectF children = m_keepOut->childrenRect();
    return !children.isEmpty() && children.contains(p);
}

void Backdrop::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_pressInside = isKeptOut(e->scenePosition());
    m_tap.press(e->scenePosition());
    emit pressed();
}

void Backdrop::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    const bool tap = m_tap.isTap(e->scenePosition());
    // Both press states are cleared before tapped is emitted, so a handler finds the backdrop
    // ready for the next press.
    m_tap.reset();
    const bool inside = m_pressInside || isKeptOut(e->scenePosition());
    m_pressInside = false;
    if (tap && !inside)
        emit tapped();
}

void Backdrop::touchEvent(QTouchEvent *e)
{
    // Touches are taken too, so nothing below sees them; mouse synthesis reports the taps.
    e->ignore();
}

void Backdrop::wheelEvent(QWheelEvent *e)
{
    e->accept();
}
