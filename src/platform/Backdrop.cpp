#include "Backdrop.h"

#include "Clock.h"
#include "TapArea.h"

#include <QSGSimpleRectNode>

Backdrop::Backdrop(QQuickItem *parent) : QQuickItem(parent)
{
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
    if (!node)
        node = new QSGSimpleRectNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}

void Backdrop::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_pressTime = Clock::instance().now();
    m_pressPos = e->scenePosition();
    emit pressed();
}

void Backdrop::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (m_pressTime >= 0 && TapArea::isTap(m_pressTime, m_pressPos, Clock::instance().now(), e->scenePosition()))
        emit tapped();
    m_pressTime = -1;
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
