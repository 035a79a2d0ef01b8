#pragma once

#include <QPointF>
#include <QtGlobal>

// The tap test. A press keeps the clock time and the pointer position; the release is a
// tap when less than CLICK_TIME ms passed and the pointer moved less than
// CLICK_MOVE_POSITION px on each axis. A long press lasted more than CLICK_TIME_LONG ms.
// The values are the same as GlobalConstant's constants of those names.
//
// A press that began before the screen changed (a window, message or overlay came or went:
// InputGuard::screenGeneration()) is no tap any more: a tap counts only on what was on
// screen when its press began.
class TapTracker
{
public:
    static constexpr int CLICK_TIME = 500;
    static constexpr int CLICK_TIME_LONG = 1000;
    static constexpr int CLICK_MOVE_POSITION = 20;

    // Starts a test at the clock's time (Clock::now()).
    void press(const QPointF &pos);
    void press(const QPointF &pos, qint64 timeMs);
    // Ends the test; false when nothing was pressed.
    void reset() { m_pressed = false; }
    bool isPressed() const { return m_pressed; }
    QPointF pressPosition() const { return m_pos; }
    qint64 pressTime() const { return m_time; }

    // Whether a release at pos now (or at timeMs) is a tap; false when nothing was pressed.
    bool isTap(const QPointF &pos) const;
    bool isTap(const QPointF &pos, qint64 timeMs) const;
    // Only the movement part of the test.
    bool isStill(const QPointF &pos) const;
    // Whether the press has lasted longer than CLICK_TIME_LONG by now (or by timeMs).
    bool isLongPress() const;
    bool isLongPress(qint64 timeMs) const;

    static bool isTap(qint64 pressMs, const QPointF &pressPos, qint64 releaseMs, const QPointF &releasePos);
    static bool movedLess(const QPointF &a, const QPointF &b, double limit = CLICK_MOVE_POSITION);

private:
    bool m_pressed = false;
    QPointF m_pos;
    qint64 m_time = 0;
    quint64 m_screen = 0;
};
