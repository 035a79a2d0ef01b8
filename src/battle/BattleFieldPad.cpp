/*
 * Turns a press and its release into one call of released(): the press stores position and clock
 * time, and a lost grab clears m_pressed, so a release without its press reports nothing.
 */
#include "BattleFieldPad.h"

#include "Clock.h"

#include <QMouseEvent>

BattleFieldPad::BattleFieldPad(QQuickItem *parent) : QQuickItem(parent)
{
    setObjectName(QStringLiteral("fieldPad"));
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool BattleFieldPad::contains(const QPointF &point) const
{
    return hit && hit(point) >= 0;
}

void BattleFieldPad::mousePressEvent(QMouseEvent *e)
{
    m_pressed = true;
    m_pos = e->position();
    m_time = Clock::instance().now();
    e->accept();
}

void BattleFieldPad::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    if (released)
        released(m_pos, e->position(), Clock::instance().now() - m_time);
}

void BattleFieldPad::mouseUngrabEvent()
{
    m_pressed = false;
}
