#pragma once

#include <QPointF>

class QQuickWindow;

// The pace of a player who taps one thing at a time: before a press, the game clock runs on
// until the stage's input guard would take a press at that point (a window that is opening
// has shown itself, the screen has settled, a gesture that did something is over). Fixtures
// call it before every press; tests of fast taps press without it.
namespace PlayerPace {
void beforePress(QQuickWindow *window, const QPointF &stagePos);
}
