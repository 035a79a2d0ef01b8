/*
 * Decides whether a pointer press was a tap, a long press or a movement by comparing a later time
 * and position with those stored by press(). The timed tests also require the screen generation to
 * be unchanged since the press.
 */
#include "TapTracker.h"
#include "Clock.h"
#include "InputGuard.h"

#include <cmath>

void TapTracker::press(const QPointF &pos)
{
    press(pos, Clock::instance().now());
}

void TapTracker::press(const QPointF &pos, qint64 timeMs)
{
    m_pressed = true;
    m_pos = pos;
    m_time = timeMs;
    m_screen = InputGuard::screenGeneration();
}

bool TapTracker::isTap(const QPointF &pos) const
{
    return isTap(pos, Clock::instance().now());
}

bool TapTracker::isTap(const QPointF &pos, qint64 timeMs) const
{
    return m_pressed && m_screen == InputGuard::screenGeneration() && isTap(m_time, m_pos, timeMs, pos);
}

bool TapTracker::isStill(const QPointF &pos) const
{
    // Neither the time nor the screen counts here.
    return m_pressed && movedLess(m_pos, pos);
}

bool TapTracker::isLongPress() const
{
    return isLongPress(Clock::instance().now());
}

bool TapTracker::isLongPress(qint64 timeMs) const
{
    return m_pressed && m_screen == InputGuard::screenGeneration() && timeMs - m_time > CLICK_TIME_LONG;
}

bool TapTracker::isTap(qint64 pressMs, const QPointF &pressPos, qint64 releaseMs, const QPointF &releasePos)
{
    return releaseMs - pressMs < CLICK_TIME && movedLess(pressPos, releasePos);
}

bool TapTracker::movedLess(const QPointF &a, const QPointF &b, double limit)
{
    // Each axis is tested alone and the limit is excluded: 19 px right and 19 down is still a tap,
    // 20 on one axis is not.
    return std::abs(a.x() - b.x()) < limit && std::abs(a.y() - b.y()) < limit;
}
