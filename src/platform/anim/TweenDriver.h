#pragma once

#include "GameTimer.h"

#include <QList>
#include <QPointer>

class Tween;

// Runs every live Tween on one game timer (see Tween for the timing rules).
class TweenDriver : public QObject
{
    Q_OBJECT
public:
    static constexpr int TICKS_PER_SECOND = 60;

    static TweenDriver &instance();

    void add(Tween *t);
    // Takes the tween out; it is deleted now, or after the running update.
    void remove(Tween *t);
    const QList<QPointer<Tween>> &tweens() const { return m_tweens; }

private:
    TweenDriver();
    void tick();
    void schedule();
    void dispose(Tween *t);

    GameTimer m_timer;
    QList<QPointer<Tween>> m_tweens;
    QList<QPointer<Tween>> m_doomed;
    bool m_busy = false;
};
