/*
 * Keeps a timer's interval, due time and active state, while the Clock holds the list of active
 * timers that start() and stop() update.
 */
#include "GameTimer.h"
#include "Clock.h"

GameTimer::GameTimer(QObject *parent) : QObject(parent) {}

GameTimer::GameTimer(int intervalMs, bool singleShot, QObject *parent)
    : QObject(parent), m_interval(intervalMs < 0 ? 0 : intervalMs), m_singleShot(singleShot)
{
}

GameTimer::~GameTimer()
{
    if (m_active)
        Clock::instance().unschedule(this);
}

void GameTimer::start()
{
    m_active = true;
    m_due = Clock::instance().now() + m_interval;
    Clock::instance().schedule(this);
}

void GameTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void GameTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    Clock::instance().unschedule(this);
}

void GameTimer::fire(qint64 now)
{
    if (m_singleShot) {
        // Made inactive before the signal, so a slot can start the timer again.
        m_active = false;
        Clock::instance().m_active.removeAll(this);
    } else {
        // A repeating timer never fires twice for one instant: at least 1 ms apart, and a
        // timer that fell behind real time starts its rhythm again from now.
        const int step = m_interval > 0 ? m_interval : 1;
        // With an interval of 10 and a due time of 100, firing at 105 gives 110; firing at 135
        // finds 110 already past and gives 145.
        m_due += step;
        if (m_due <= now)
            m_due = now + step;
    }
    // A slot may delete this timer, so no member is read after the signal until the guard has been
    // checked.
    QPointer<GameTimer> self(this);
    emit timeout();
    if (self && m_active && !m_singleShot)
        Clock::instance().reschedule();
}

void GameTimer::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    auto *t = new GameTimer(ms, true);
    QPointer<QObject> guard(context);
    // The guard is null both for no context and for one since destroyed; this flag tells them
    // apart.
    const bool hasContext = context != nullptr;
    QObject::connect(t, &GameTimer::timeout, t, [t, guard, hasContext, fn = std::move(fn)] {
        if (!hasContext || guard)
            fn();
        // The timer has no parent and frees itself, later because its own signal is still running.
        t->deleteLater();
    });
    t->start();
}
