/*
 * Lays an input item over a target, keeps it at the target's size and turns left-button events
 * into signals with scene positions. m_pressed ties them together: the press sets it, and the
 * release or a lost grab, whichever comes first, clears it and emits the one released that ends
 * the press.
 */
#include "PressArea.h"

#include <QMouseEvent>

PressArea::PressArea(QQuickItem *parent) : QQuickItem(parent)
{
    setObjectName(QStringLiteral("__pressArea"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // Above the target's other children, so the press arrives here first.
    setZ(1e6);
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &PressArea::follow);
        connect(parent, &QQuickItem::heightChanged, this, &PressArea::follow);
        follow();
    }
}

PressArea *PressArea::find(QQuickItem *target)
{
    if (!target)
        return nullptr;
    for (QQuickItem *c : target->childItems())
        if (auto *a = qobject_cast<PressArea *>(c))
            return a;
    return nullptr;
}

PressArea *PressArea::cover(QQuickItem *target)
{
    if (!target)
        return nullptr;
    if (PressArea *a = find(target))
        return a;
    return new PressArea(target);
}

void PressArea::follow()
{
    if (QQuickItem *p = parentItem()) {
        setPosition(QPointF(0, 0));
        setSize(p->size());
    }
}

void PressArea::mousePressEvent(QMouseEvent *e)
{
    // Accepting the press makes this item the mouse grabber, so moves and the release arrive even
    // from outside it.
    e->accept();
    m_pressed = true;
    emit pressed(e->scenePosition());
}

void PressArea::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (m_pressed)
        emit moved(e->scenePosition());
}

void PressArea::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!m_pressed)
        return;
    // Cleared before the signal, so an ungrab that follows does not emit a second release.
    m_pressed = false;
    emit released(e->scenePosition(), contains(mapFromScene(e->scenePosition())));
}

// A press taken away by another item still ends with released, but as not inside, so listeners can
// reset without acting.
void PressArea::mouseUngrabEvent()
{
    if (m_pressed) {
        m_pressed = false;
        emit released(QPointF(), false);
    }
}
