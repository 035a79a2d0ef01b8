#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "TapTracker.h"

// A filled rectangle that takes every press aimed at what lies below it (a modal backdrop)
// and reports taps on itself. Drawn without QML, so it works on every scene graph backend.
//
// A backdrop usually lies under a window's skin, whose drawn parts take no pointer input of
// their own, so presses on the skin's panel, title or empty areas reach the backdrop too.
// Those are still taken (nothing below sees them) but are not backdrop taps: only a press
// and a release that both lie outside the keep-out item (its own box and the box of its
// children, on the screen) make a tap.
class Backdrop : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit Backdrop(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &c);

    // The item whose area does not count for taps (the window's skin holder); none: all.
    void setKeepOut(QQuickItem *item) { m_keepOut = item; }
    QQuickItem *keepOut() const { return m_keepOut; }
    // True when a scene point lies on the keep-out item or on one of its children's boxes.
    bool isKeptOut(const QPointF &scenePos) const;

signals:
    void colorChanged();
    void pressed();
    void tapped();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void touchEvent(QTouchEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    QColor m_color = QColor(0, 0, 0, 204);
    TapTracker m_tap;
    QPointer<QQuickItem> m_keepOut;
    bool m_pressInside = false;
};
