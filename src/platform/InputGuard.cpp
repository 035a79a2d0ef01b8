/*
 * Filters the pointer events of guarded windows and decides which presses count. The verdict is
 * taken once, at the press, and kept in m_swallowing so that the moves and the release share it.
 * What happened on the screen is one state for the whole process, fed by the static note and
 * opening calls, while each guard keeps only its own gesture. waitAt() combines the two into a
 * remaining wait, which serves both the event filter and waitBeforePress(), so a caller that asks
 * first gets the same answer as a real press.
 */
#include "InputGuard.h"

#include "Clock.h"
#include "MemoryRelease.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <limits>

namespace {
struct Screen
{
    quint64 generation = 0;
    // Far enough back that no press seems to follow a change, and halved so that subtracting it
    // from the current time cannot overflow.
    qint64 changedAt = std::numeric_limits<qint64>::min() / 2;
    bool acted = false;
    int ignored = 0;
    QList<QPointer<QQuickItem>> opening;
    QList<InputGuard *> guards;
};

Screen &screen()
{
    static Screen s;
    return s;
}

bool within(qint64 elapsed, qint64 limit)
{
    // A negative span arises when the clock is set back, as a switch to manual time can do; it
    // counts as long past and not as a wait.
    return elapsed >= 0 && elapsed < limit;
}

bool isOpeningOn(const QQuickWindow *window)
{
    for (const QPointer<QQuickItem> &w : std::as_const(screen().opening)) {
        // A window that was deleted, hidden or moved off the stage stops blocking by itself, even
        // if finishOpening() is never called for it.
        if (w && w->window() == window && w->isVisible())
            return true;
    }
    return false;
}
} // namespace

InputGuard::InputGuard(QQuickWindow *window) : QObject(window), m_window(window)
{
    screen().guards.append(this);
    // Filters on the application run before those on the window itself, so this guard judges an
    // event ahead of them.
    QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    // The list holds plain pointers, so a guard has to leave it before it is gone.
    screen().guards.removeAll(this);
}

InputGuard *InputGuard::of(const QQuickWindow *window)
{
    for (InputGuard *g : std::as_const(screen().guards)) {
        if (g->m_window == window)
            return g;
    }
    return nullptr;
}

InputGuard *InputGuard::install(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    InputGuard *g = of(window);
    if (!g)
        g = new InputGuard(window);
    g->m_swallowing = false;
    g->m_down = false;
    g->m_gestureKnown = false;
    // These two are shared, so installing on one window ends the settle wait for all of them.
    // Windows still opening and the count of ignored presses are kept.
    screen().acted = false;
    screen().changedAt = std::numeric_limits<qint64>::min() / 2;
    return g;
}

void InputGuard::watch(QQuickItem *layer)
{
    if (layer)
        connect(layer, &QQuickItem::childrenChanged, this, [] { noteScreenChange(); });
}

quint64 InputGuard::screenGeneration()
{
    return screen().generation;
}

void InputGuard::noteScreenChange()
{
    ++screen().generation;
    screen().changedAt = Clock::instance().now();
    MemoryRelease::soon(); // a window that closed left its pictures
}

void InputGuard::beginOpening(QQuickItem *window)
{
    if (window && !screen().opening.contains(window))
        screen().opening.append(window);
}

void InputGuard::finishOpening(QQuickItem *window)
{
    QList<QPointer<QQuickItem>> &opening = screen().opening;
    // Runs backwards so a removal does not shift entries still to be visited; entries of deleted
    // windows are dropped on the way.
    for (qsizetype i = opening.size() - 1; i >= 0; --i) {
        if (!opening.at(i) || opening.at(i) == window)
            opening.removeAt(i);
    }
}

void InputGuard::noteAction()
{
    screen().acted = true;
}

qint64 InputGuard::waitBeforePress(const QQuickWindow *window, const QPointF &stagePos)
{
    const InputGuard *g = of(window);
    return g ? g->waitAt(stagePos) : 0;
}

int InputGuard::ignoredPresses()
{
    return screen().ignored;
}

qint64 InputGuard::waitAt(const QPointF &pos) const
{
    // When the opening will end is not known, so 1 only means not yet and the caller has to ask
    // again.
    if (isOpeningOn(m_window))
        return 1;
    const qint64 now = Clock::instance().now();
    qint64 wait = 0;
    const qint64 sinceChange = now - screen().changedAt;
    // After a change at 1000, a press at 1100 still has 150 ms to wait and one at 1250 counts.
    if (within(sinceChange, SETTLE_TIME))
        wait = SETTLE_TIME - sinceChange;
    // The next press of a gesture that did something is part of it.
    const qint64 sinceRelease = now - m_releaseTime;
    if (m_gestureKnown && within(sinceRelease, GESTURE_TIME)
        && TapTracker::movedLess(pos, m_releasePos, GESTURE_DISTANCE)
        && (screen().acted || screen().generation != m_gestureGeneration))
        wait = std::max(wait, GESTURE_TIME - sinceRelease);
    return wait;
}

void InputGuard::beginGesture(const QPointF &pos)
{
    Q_UNUSED(pos);
    m_down = true;
    // Taken at each press that counts, so the next press is compared with the one before it. An
    // ignored press leaves both values alone.
    m_gestureGeneration = screen().generation;
    screen().acted = false;
}

bool InputGuard::handlePointer(QEvent *event)
{
    const qint64 now = Clock::instance().now();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Mouse events made from touches belong to the touch gesture, already judged.
        if (e->source() != Qt::MouseEventNotSynthesized)
            return m_swallowing;
        if (event->type() == QEvent::MouseMove)
            return m_swallowing;
        if (e->button() != Qt::LeftButton) {
            // Signalled without asking waitAt(), so the back key works during the settle time and
            // while a window opens.
            if (event->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
                emit backButtonPressed();
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            return true; // its press came first and was judged
        const QPointF pos = e->scenePosition();
        if (event->type() == QEvent::MouseButtonPress) {
            if (waitAt(pos) > 0) {
                ++screen().ignored;
                m_swallowing = true;
                return true;
            }
            m_swallowing = false;
            beginGesture(pos);
            return false;
        }
        // The release.
        const bool swallowed = m_swallowing;
        // An ignored release renews the time and place too. Fast clicks after a tap that acted
        // therefore stay ignored until GESTURE_TIME passes without a release.
        if (m_swallowing || m_down) {
            m_gestureKnown = true;
            m_releaseTime = now;
            m_releasePos = pos;
        }
        m_swallowing = false;
        m_down = false;
        return swallowed;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *e = static_cast<QTouchEvent *>(event);
        // The first point stands for the whole touch. More fingers arrive as updates and share the
        // verdict of the TouchBegin.
        const QPointF pos = e->points().isEmpty() ? QPointF() : e->points().first().scenePosition();
        if (event->type() == QEvent::TouchBegin) {
            if (waitAt(pos) > 0) {
                ++screen().ignored;
                m_swallowing = true;
                return true;
            }
            m_swallowing = false;
            beginGesture(pos);
            return false;
        }
        if (event->type() == QEvent::TouchUpdate)
            return m_swallowing;
        const bool swallowed = m_swallowing;
        if (m_swallowing || m_down) {
            m_gestureKnown = true;
            m_releaseTime = now;
            m_releasePos = pos;
        }
        m_swallowing = false;
        m_down = false;
        return swallowed;
    }
    default:
        return false;
    }
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The application filter sees the events of every object. Only those sent to the window are
    // judged, so a press passed on to an item is not judged twice.
    if (watched != m_window || !m_window)
        return false;
    return handlePointer(event);
}
