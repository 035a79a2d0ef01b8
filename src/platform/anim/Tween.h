#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

class TweenDriver;

// A property tween on any QObject (x, y, opacity, scale, rotation, width, ... — any
// property that holds a number), on the game Clock.
//
//   Tween::to(item, 0.2, {{"y", 0.0}}, QEasingCurve::InOutCirc, 0, [] { ... });
//   Tween::to(item, 1.0, {{"opacity", 1.0}}, Easing::byName("Circ.easeIn"));
//
// The start values are read when the tween starts (after its delay), so tweens chained by
// delays each start where the previous one ended. At the end the exact end values are set
// and then onComplete runs, exactly once. A killed tween, and a tween whose target has been
// destroyed, never calls back. Tweens are updated about 60 times a second of game time on a
// fixed grid (tick k at floor(k * 1000 / 60) ms of the clock) and additionally exactly at
// every tween's start and end, so with manual time advance(500) ends a 0.5 s tween started
// at a whole clock time and leaves its end values set. A tween of 0 s ends at the next
// update, never inside to(). Two tweens on one property both write it; the later-made one
// wins. The tween object deletes itself when it ends or is killed; keep it in the QPointer.
class Tween : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    static QPointer<Tween> to(QObject *target, double seconds, const QVariantMap &endValues,
                              const QEasingCurve &ease = QEasingCurve(QEasingCurve::Linear),
                              double delaySeconds = 0, Callback onComplete = {});
    // The same with the curve given by name (see Easing).
    static QPointer<Tween> to(QObject *target, double seconds, const QVariantMap &endValues,
                              const QString &easeName, double delaySeconds = 0,
                              Callback onComplete = {});

    // Stops every tween of target where it is, without callbacks.
    static void killTweensOf(QObject *target);
    static void killAll();
    static bool isTweening(const QObject *target);
    static int activeCount();

    // Stops this tween where it is; onComplete is not called.
    void kill();
    bool isActive() const { return !m_dead; }
    QObject *target() const { return m_target; }

private:
    friend class TweenDriver;
    struct Channel
    {
        QByteArray name;
        double from = 0;
        double to = 0;
    };

    Tween() = default;
    void begin();
    void apply(double progress);

    QPointer<QObject> m_target;
    QList<Channel> m_channels;
    QEasingCurve m_ease;
    qint64 m_start = 0;     // clock ms
    qint64 m_duration = 0;  // ms
    bool m_started = false;
    bool m_dead = false;
    Callback m_onComplete;
};
