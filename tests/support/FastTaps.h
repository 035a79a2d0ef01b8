#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QQuickWindow;

// The gestures of a player who taps as fast as a hand can, as real mouse events on the stage
// with the game clock running between them, and how many actions each must cause on a
// control: a click, a double click 80 ms and 250 ms apart (one action), a press that wobbles
// 8 px before its release (one action) and a press that slides 30 px off before its release
// (none).
//
//   void upgrade_data() { FastTaps::addRows({"升级 确定", "税收自动上缴"}); }
//   void upgrade() { QFETCH(QString, control); QFETCH(int, gesture); QFETCH(int, actions);
//                    ...; FastTaps::perform(window, point, gesture); QCOMPARE(count, actions); }
namespace FastTaps {
enum Gesture { Click, DoubleClick80, DoubleClick250, Wobble, SlideOff };

// Columns "control" (QString), "gesture" (int) and "actions" (int); a row for every control
// with every gesture.
void addRows(const QStringList &controls);
// The press first waits as a player would (PlayerPace) for the screen to settle; the gesture
// then runs at full speed; afterwards the clock runs on for a second.
void perform(QQuickWindow *window, const QPointF &stagePos, int gesture);
} // namespace FastTaps
