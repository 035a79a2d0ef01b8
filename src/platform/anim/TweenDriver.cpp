/*
 * Advances the tweens from one single-shot timer, which is set again after each tick and each
 * change to the list. While tick() runs, m_busy keeps add() and remove() from setting the timer
 * and makes deletions wait in m_doomed. schedule() then picks the earliest time at which a tween
 * needs work, or stops the timer.
 */
#include "TweenDriver.h"
#include "Clock.h"
#include "Tween.h"

#include <limits>

TweenDriver &TweenDriver::instance()
{
    static TweenDriver *driver = new TweenDriver();
    return *driver;
}

TweenDriver::TweenDriver()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &GameTimer::timeout, this, &TweenDriver::tick);
}

void TweenDriver::add(Tween *t)
{
    m_tweens.append(t);
    if (!m_busy)
        schedule();
}

void TweenDriver::remove(Tween *t)
{
    t->m_dead = true;
    m_tweens.removeAll(t);
    dispose(t);
    if (!m_busy)
        schedule();
}

void TweenDriver::dispose(Tween *t)
{
    if (m_busy)
        m_doomed.append(t);
    else
        delete t;
}

void TweenDriver::tick()
{
    const qint64 now = Clock::instance().now();
    m_busy = true;
    // Callbacks may change m_tweens, so the loop walks a copy; a tween added meanwhile waits for
    // the next tick.
    const QList<QPointer<Tween>> snapshot = m_tweens;
    for (const QPointer<Tween> &t : snapshot) {
        if (!t || t->m_dead)
            continue;
        if (!t->m_target) {
            // The target is gone: the tween ends silently.
            t->m_dead = true;
            m_tweens.removeAll(t);
            m_doomed.append(t);
            continue;
        }
        if (now < t->m_start)
            continue;
        if (!t->m_started)
            t->begin();
        // A duration of 0 counts as finished, which also avoids dividing by zero.
        const double p = t->m_duration > 0 ? double(now - t->m_start) / double(t->m_duration) : 1.0;
        if (p < 1.0) {
            t->apply(p);
            continue;
        }
        t->apply(1.0);
        t->m_dead = true;
        m_tweens.removeAll(t);
        m_doomed.append(t);
        // Moved out first, so the callback runs from a local and the finished tween no longer
        // holds it.
        Tween::Callback done = std::move(t->m_onComplete);
        t->m_onComplete = nullptr;
        // The callback may start, kill or end tweens, or destroy objects.
        if (done && t->m_target)
            done();
    }
    m_busy = false;
    const QList<QPointer<Tween>> doomed = std::exchange(m_doomed, {});
    for (const QPointer<Tween> &t : doomed)
        delete t.data();
    schedule();
}

void TweenDriver::schedule()
{
    const qint64 now = Clock::instance().now();
    constexpr qint64 none = std::numeric_limits<qint64>::max();
    // Next tick of the fixed grid strictly after now.
    const qint64 k = (now * TICKS_PER_SECOND) / 1000 + 1;
    // Rounding down can land on now itself: at 16 ms, k is 1 and the grid gives 16, so the
    // following tick, 33, is taken.
    qint64 grid = k * 1000 / TICKS_PER_SECOND;
    if (grid <= now)
        grid = ((k + 1) * 1000) / TICKS_PER_SECOND;
    qint64 next = none;
    for (const QPointer<Tween> &t : std::as_const(m_tweens)) {
        if (!t || t->m_dead)
            continue;
        if (!t->m_target) {
            next = std::min(next, now); // let the next update drop it
            continue;
        }
        if (!t->m_started && t->m_start > now) {
            next = std::min(next, t->m_start);
            continue;
        }
        // The exact end can come before the grid: at 83 ms with an end at 90, the next tick would
        // be 100 and 90 wins.
        next = std::min({next, grid, std::max(now, t->m_start + t->m_duration)});
    }
    if (next == none) {
        m_timer.stop();
        return;
    }
    m_timer.start(int(std::min<qint64>(next - now, 1 << 30)));
}
