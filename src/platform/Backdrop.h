#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>

#include "TapTracker.h"

// A filled rectangle that takes every press aimed at what lies below it (a modal backdrop)
// and reports taps on itself. Drawn without QML, so it works on every scene graph backend.
class Backdrop : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit Backdrop(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &c);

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
};
