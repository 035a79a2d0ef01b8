#include "FramePump.h"
#include "Clock.h"

#include <QMetaMethod>

FramePump &FramePump::instance()
{
    static FramePump *pump = new FramePump();
    return *pump;
}

FramePump::FramePump()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &GameTimer::timeout, this, &FramePump::onTick);
}

bool FramePump::hasListeners() const
{
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&FramePump::frame);
    return isSignalConnected(frameSignal);
}

void FramePump::setFrameRate(int framesPerSecond)
{
    if (framesPerSecond < 1)
        framesPerSecond = 1;
    if (framesPerSecond == m_rate)
        return;
    m_rate = framesPerSecond;
    if (m_timer.isActive())
        restart();
    emit frameRateChanged(m_rate);
}

void FramePump::connectNotify(const QMetaMethod &signal)
{
    // The first listener starts a fresh run (a run whose listeners were all destroyed may
    // still have its timer pending).
    if (signal == QMetaMethod::fromSignal(&FramePump::frame)
        && (!m_timer.isActive() || receivers(SIGNAL(frame())) == 1))
        restart();
}


void FramePump::restart()
{
    m_base = Clock::instance().now();
    m_index = 0;
    scheduleNext();
}

void FramePump::scheduleNext()
{
    const qint64 now = Clock::instance().now();
    if (now < m_base + m_index * 1000 / m_rate) {
        // The clock was set back (tests switching to a fresh manual time): start over.
        m_base = now;
        m_index = 0;
    }
    qint64 next = m_index + 1;
    // When the frames fell behind (a slow frame in real time), skip to the next one due.
    const qint64 behind = (now - m_base) * m_rate / 1000;
    if (behind >= next)
        next = behind + 1;
    const qint64 due = m_base + next * 1000 / m_rate;
    m_index = next - 1;
    m_timer.start(int(std::max<qint64>(0, due - now)));
}

void FramePump::onTick()
{
    // The last listener gone, the pending frame finds nobody and the pump stays stopped
    // until someone listens again. (It is not stopped when a listener goes: that is told
    // with a lock of the signals held, and asking who still listens then can hang.)
    if (!hasListeners())
        return;
    ++m_index;
    ++m_count;
    scheduleNext();
    emit frame();
    if (!hasListeners())
        m_timer.stop();
}
