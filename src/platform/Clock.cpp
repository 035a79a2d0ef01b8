/*
 * Runs the active GameTimers from one time source, either real time or time moved by hand. In real
 * time a single QTimer is aimed at the earliest due timer; its timeout fires what is due and aims
 * it again. In manual time that QTimer is stopped and advance does the firing.
 */
#include "Clock.h"
#include "GameTimer.h"

#include <limits>

Clock &Clock::instance()
{
    static Clock *clock = new Clock();
    return *clock;
}

Clock::Clock()
{
    m_elapsed.start();
    m_driver.setSingleShot(true);
    m_driver.setTimerType(Qt::PreciseTimer);
    connect(&m_driver, &QTimer::timeout, this, [this] {
        fireDue(now());
        reschedule();
    });
}

qint64 Clock::now() const
{
    return m_manual ? m_manualNow : m_elapsed.elapsed() - m_realOffset;
}

void Clock::useManualTime(qint64 startMs)
{
    m_manual = true;
    m_manualNow = startMs;
    m_driver.stop();
    // Due times of the old time source mean nothing in the new one, so each active timer starts
    // its full interval again.
    for (GameTimer *t : std::as_const(m_active))
        t->m_due = m_manualNow + t->m_interval;
}

void Clock::useRealTime()
{
    m_manual = false;
    m_realOffset = 0;
    m_elapsed.restart();
    for (GameTimer *t : std::as_const(m_active))
        t->m_due = now() + t->m_interval;
    reschedule();
}

void Clock::advance(qint64 ms)
{
    if (!m_manual || ms < 0)
        return;
    const qint64 target = m_manualNow + ms;
    fireDue(target);
    m_manualNow = target;
}

GameTimer *Clock::nextDue(qint64 upTo) const
{
    GameTimer *best = nullptr;
    for (GameTimer *t : m_active) {
        if (t->m_due > upTo)
            continue;
        // Timers due at the same moment fire in the order they were scheduled.
        if (!best || t->m_due < best->m_due || (t->m_due == best->m_due && t->m_seq < best->m_seq))
            best = t;
    }
    return best;
}

void Clock::fireDue(qint64 upTo)
{
    // Stops a timer's handler from starting a second firing loop inside this one.
    if (m_firing)
        return;
    m_firing = true;
    // Each firing may start, stop or delete timers; look again after every one.
    while (GameTimer *t = nextDue(upTo)) {
        // Time steps to each due moment: advancing from 0 by 100 with a timer due at 30 fires it
        // at 30, not 100.
        if (m_manual)
            m_manualNow = t->m_due;
        t->fire(m_manual ? m_manualNow : now());
    }
    m_firing = false;
}

void Clock::schedule(GameTimer *t)
{
    t->m_seq = ++m_seq;
    if (!m_active.contains(t))
        m_active.append(t);
    reschedule();
}

void Clock::unschedule(GameTimer *t)
{
    m_active.removeAll(t);
    reschedule();
}

void Clock::reschedule()
{
    // Changes made during firing need no new aim here, as the timeout handler calls this again
    // after the loop.
    if (m_manual || m_firing)
        return;
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (GameTimer *t : std::as_const(m_active))
        earliest = std::min(earliest, t->m_due);
    if (earliest == std::numeric_limits<qint64>::max()) {
        m_driver.stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, earliest - now());
    // The cap keeps the wait within int; waking early fires nothing and aims again.
    m_driver.start(int(std::min<qint64>(wait, 1 << 30)));
}
