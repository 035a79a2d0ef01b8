/*
 * Turns a byte count into a due time and drives a single GameTimer, measuring from the moment of
 * start() even when expect() raises the count later.
 */
#include "TransferDeadline.h"

#include "Clock.h"
#include "GameTimer.h"

#include <algorithm>

qint64 TransferDeadline::allowedMs(qint64 bytes)
{
    // The clamp keeps b * 1000 within 64 bits. 1 MiB gives 120000 + 64000 = 184000 ms, and the
    // upper bound makes the result fit an int.
    const qint64 b = std::clamp<qint64>(bytes, 0, qint64(1) << 40);
    return std::min<qint64>(GRACE_MS + b * 1000 / LEAST_RATE, 2147483647);
}

TransferDeadline::TransferDeadline(QObject *parent) : QObject(parent), m_timer(new GameTimer(0, true, this))
{
    connect(m_timer, &GameTimer::timeout, this, &TransferDeadline::expired);
}

void TransferDeadline::start(qint64 bytes)
{
    m_start = Clock::instance().now();
    m_bytes = std::max<qint64>(0, bytes);
    schedule();
}

void TransferDeadline::expect(qint64 bytes)
{
    if (!m_timer->isActive() || bytes <= m_bytes)
        return;
    m_bytes = bytes;
    schedule();
}

void TransferDeadline::stop()
{
    m_timer->stop();
}

bool TransferDeadline::isActive() const
{
    return m_timer->isActive();
}

void TransferDeadline::schedule()
{
    const qint64 due = m_start + allowedMs(m_bytes);
    m_timer->start(int(std::clamp<qint64>(due - Clock::instance().now(), 0, 2147483647)));
}
