/*
 * Turns left-button input over the parent item into press, release, tap and long-press signals.
 * The area keeps the parent's size through follow(). A press arms the tracker, a release asks it
 * for the verdict, and a lost grab ends the press with released() alone.
 */
#include "TapArea.h"

#include "Clock.h"
#include "InputGuard.h"
#include "TapTracker.h"

#include <QMouseEvent>
#include <QtMath>

TapArea::TapArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setObjectName(QStringLiteral("__tapArea"));
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &TapArea::follow);
        connect(parent, &QQuickItem::heightChanged, this, &TapArea::follow);
        follow();
    }
    // High enough to lie over siblings with ordinary z values, so the area gets the press before
    // them.
    setZ(1e6);
}

void TapArea::follow()
{
    if (QQuickItem *p = parentItem()) {
        setPosition(QPointF(0, 0));
        setSize(p->size());
    }
}

TapArea *TapArea::find(QQuickItem *target)
{
    if (!target)
        return nullptr;
    for (QQuickItem *c : target->childItems()) {
        if (auto *a = qobject_cast<TapArea *>(c))
            return a;
    }
    return nullptr;
}

TapArea *TapArea::cover(QQuickItem *target)
{
    if (!target)
        return nullptr;
    if (TapArea *a = find(target))
        return a;
    return new TapArea(target);
}

void TapArea::simulateTap()
{
    emit pressed();
    emit released();
    emit tapped();
}

void TapArea::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_tap.press(e->scenePosition());
    emit pressed();
}

void TapArea::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    const bool tap = m_tap.isTap(e->scenePosition());
    // Both verdicts are read before reset() wipes the press they depend on.
    const bool longPress = m_tap.isPressed() && m_tap.isLongPress();
    m_tap.reset();
    emit released();
    if ((tap || longPress) && !m_stepping)
        InputGuard::noteAction(); // the control acted: the rest of this gesture is ignored
    if (tap)
        emit tapped();
    else if (longPress)
        emit longPressed();
}

void TapArea::mouseUngrabEvent()
{
    // Only a press still open is closed here, so an ungrab after a handled release emits no second
    // released().
    if (m_tap.isPressed()) {
        m_tap.reset();
        emit released();
    }
}
