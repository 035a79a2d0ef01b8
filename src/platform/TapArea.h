#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "TapTracker.h"

// An invisible input area laid over a part of a skin (a button, a row): it follows the
// size of the part it covers and reports presses, releases and taps. A release is a tap
// when it comes less than 500 ms after the press and the pointer moved less than 20 px
// on each axis. A tap is an action: the input guard ignores the rest of its gesture (a
// double click acts once), unless the area steps (a page or browse arrow: every tap of a
// quick series counts).
class TapArea : public QQuickItem
{
    Q_OBJECT
public:
    // Covers target with a new area (or returns the one already there).
    static TapArea *cover(QQuickItem *target);
    static TapArea *find(QQuickItem *target);

    explicit TapArea(QQuickItem *parent = nullptr);

    // For tests and keyboard-free automation: act as if the area were tapped.
    void simulateTap();
    void setStepping(bool stepping) { m_stepping = stepping; }
    bool isStepping() const { return m_stepping; }

signals:
    void pressed();
    void released();
    void tapped();
    void longPressed();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;

private:
    void follow();
    TapTracker m_tap;
    bool m_stepping = false;
};
