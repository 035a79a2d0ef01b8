/*
 * Creates property tweens and holds their state, while TweenDriver supplies the time. to()
 * registers a tween with the driver, whose tick() calls begin() when a delay is over, then apply()
 * with the progress, and deletes the tween at its end. Kills also go through the driver, so its
 * list and timer stay in step.
 */
#include "Tween.h"
#include "Clock.h"
#include "Easing.h"
#include "TweenDriver.h"

#include <QtMath>

QPointer<Tween> Tween::to(QObject *target, double seconds, const QVariantMap &endValues,
                          const QEasingCurve &ease, double delaySeconds, Callback onComplete)
{
    if (!target)
        return {};
    auto *t = new Tween();
    t->m_target = target;
    t->m_ease = ease;
    t->m_duration = std::max<qint64>(0, qRound64(seconds * 1000.0));
    const qint64 delay = std::max<qint64>(0, qRound64(delaySeconds * 1000.0));
    t->m_start = Clock::instance().now() + delay;
    t->m_onComplete = std::move(onComplete);
    // An end value that does not convert to a number gets no channel; the tween still runs its
    // time and completes.
    for (auto it = endValues.cbegin(); it != endValues.cend(); ++it) {
        bool ok = false;
        const double v = it.value().toDouble(&ok);
        if (ok)
            t->m_channels.append({it.key().toLatin1(), 0.0, v});
    }
    // Without a delay the start values are read now, before the caller can change the properties;
    // otherwise the driver reads them when the delay is over.
    if (delay == 0)
        t->begin();
    TweenDriver::instance().add(t);
    return t;
}

QPointer<Tween> Tween::to(QObject *target, double seconds, const QVariantMap &endValues,
                          const QString &easeName, double delaySeconds, Callback onComplete)
{
    return to(target, seconds, endValues, Easing::byName(easeName), delaySeconds, std::move(onComplete));
}

void Tween::begin()
{
    m_started = true;
    if (!m_target)
        return;
    for (Channel &c : m_channels)
        c.from = m_target->property(c.name.constData()).toDouble();
}

void Tween::apply(double progress)
{
    if (!m_target)
        return;
    // The end value is set directly, free of rounding and of what the curve gives at 1.
    if (progress >= 1.0) {
        for (const Channel &c : std::as_const(m_channels))
            m_target->setProperty(c.name.constData(), c.to);
        return;
    }
    const double e = m_ease.valueForProgress(std::max(0.0, progress));
    for (const Channel &c : std::as_const(m_channels))
        m_target->setProperty(c.name.constData(), c.from + (c.to - c.from) * e);
}

void Tween::kill()
{
    if (m_dead)
        return;
    // Outside a driver update this deletes the tween at once, so nothing may touch its members
    // afterwards.
    TweenDriver::instance().remove(this);
}

void Tween::killTweensOf(QObject *target)
{
    if (!target)
        return;
    // A copy, because each kill() takes an entry out of the driver's own list.
    const QList<QPointer<Tween>> all = TweenDriver::instance().tweens();
    for (const QPointer<Tween> &t : all) {
        if (t && !t->m_dead && t->m_target == target)
            t->kill();
    }
}

void Tween::killAll()
{
    const QList<QPointer<Tween>> all = TweenDriver::instance().tweens();
    for (const QPointer<Tween> &t : all) {
        if (t && !t->m_dead)
            t->kill();
    }
}

bool Tween::isTweening(const QObject *target)
{
    for (const QPointer<Tween> &t : TweenDriver::instance().tweens()) {
        if (t && !t->m_dead && t->m_target == target)
            return true;
    }
    return false;
}

int Tween::activeCount()
{
    int n = 0;
    for (const QPointer<Tween> &t : TweenDriver::instance().tweens()) {
        if (t && !t->m_dead && t->m_target)
            ++n;
    }
    return n;
}
