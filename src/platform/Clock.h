#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class GameTimer;

// The one clock of the game. Every game timer, tween, frame and timed step runs on it.
// In the running game it follows real time; tests switch it to manual time and call
// advance(), which fires every due timer in order (earliest first, then the order in
// which the timers were started), so a month of game days runs in milliseconds.
class Clock : public QObject
{
    Q_OBJECT
public:
    static Clock &instance();

    // Milliseconds since the application started (manual time: since useManualTime()).
    qint64 now() const;

    void useManualTime(qint64 startMs = 0);
    void useRealTime();
    bool isManual() const { return m_manual; }

    // Manual time only: moves the clock forward by ms, firing due timers on the way.
    void advance(qint64 ms);
    // Manual time only: advances in steps of stepMs until pred() is true or maxMs passed.
    // Returns pred()'s last value.
    template<typename Pred>
    bool advanceUntil(Pred pred, qint64 maxMs, qint64 stepMs = 10)
    {
        for (qint64 t = 0; t < maxMs && !pred(); t += stepMs)
            advance(stepMs);
        return pred();
    }

    int activeTimerCount() const { return int(m_active.size()); }

private:
    friend class GameTimer;
    Clock();
    void schedule(GameTimer *t);
    void unschedule(GameTimer *t);
    void reschedule();
    void fireDue(qint64 upTo);
    GameTimer *nextDue(qint64 upTo) const;

    QElapsedTimer m_elapsed;
    bool m_manual = false;
    qint64 m_manualNow = 0;
    qint64 m_realOffset = 0;
    quint64 m_seq = 0;
    QList<GameTimer *> m_active;
    QTimer m_driver;
    bool m_firing = false;
};
