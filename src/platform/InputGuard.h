#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtGlobal>

#include "TapTracker.h"

class QQuickItem;
class QQuickWindow;

// The one guard on the stage's pointer input. It sees every press, move and release aimed at
// a guarded window before anything else does (the items, and every listener on the window),
// and keeps taps to what the player saw:
//
// - The screen is what the watched layers hold (windows, messages, the loading overlay). Each
//   window, message or overlay placed on or taken off a layer, and each window skin that
//   arrives, is a screen change (screenGeneration() counts them). A press that began before
//   a screen change makes no tap: TapTracker answers no for it (a control must have been on
//   screen when its press began).
// - A press that arrives while a window is opening (its skin has not arrived yet) or less
//   than SETTLE_TIME after a screen change is ignored, together with the rest of its gesture
//   (its moves and its release): nobody sees any of it.
// - A gesture is a press with the presses that follow it at about the same place (within
//   GESTURE_DISTANCE px of the last release on each axis) and soon (within GESTURE_TIME of
//   it): a double click, a double tap. When a tap of the gesture acted (a control answered,
//   noteAction()) or the screen changed since its press, the rest of that gesture is
//   ignored: a double click on a confirmation confirms once and leaves what lies under it
//   alone, a double click on a switch turns it once.
// - Only the left button taps. The other buttons never reach the items or the listeners;
//   a press of the right button is the back key (backButtonPressed()).
//
// Times are the game clock's (Clock::now()), so tests drive them with manual time.
class InputGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int SETTLE_TIME = 250;
    static constexpr int GESTURE_TIME = TapTracker::CLICK_TIME;
    static constexpr int GESTURE_DISTANCE = 2 * TapTracker::CLICK_MOVE_POSITION;

    // Guards a window (once; later calls answer the same guard) and forgets every earlier
    // gesture. The guard goes with the window.
    static InputGuard *install(QQuickWindow *window);
    static InputGuard *of(const QQuickWindow *window);
    ~InputGuard() override;

    // Watches a layer: its children coming and going are screen changes.
    void watch(QQuickItem *layer);

    // How many screen changes there were; a tap test compares it at its press and release.
    static quint64 screenGeneration();
    static void noteScreenChange();
    // A window placed on the stage that has not shown itself yet (until finishOpening or
    // until it is gone or off the stage).
    static void beginOpening(QQuickItem *window);
    static void finishOpening(QQuickItem *window);
    // A control acted on the gesture under way: the rest of that gesture is ignored.
    static void noteAction();

    // How many ms from now until a press at a stage position would count (0: it counts now):
    // what a player who taps one thing at a time waits. While a window is opening: 1.
    static qint64 waitBeforePress(const QQuickWindow *window, const QPointF &stagePos);
    // Presses ignored so far (tests, logs).
    static int ignoredPresses();

signals:
    void backButtonPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit InputGuard(QQuickWindow *window);
    qint64 waitAt(const QPointF &pos) const;
    // A press that counts: the start of a new gesture or of the next tap of one.
    void beginGesture(const QPointF &pos);
    bool handlePointer(QEvent *event);

    QPointer<QQuickWindow> m_window;
    bool m_swallowing = false;   // the gesture's press was ignored: so are its moves and release
    bool m_down = false;         // a press that counts is down
    bool m_gestureKnown = false; // a released press that later presses may continue
    QPointF m_releasePos;
    qint64 m_releaseTime = 0;
    quint64 m_gestureGeneration = 0; // the screen when the gesture's first counted press began
};
