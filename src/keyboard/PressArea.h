#pragma once

#include <QPointF>
#include <QQuickItem>

// An invisible input area over a key or a handle, following its size: it reports the press,
// every move while pressed and the release, with the release telling whether it came over
// the area (a press that slides off a key does not act).
class PressArea : public QQuickItem
{
    Q_OBJECT
public:
    // Covers target with a new area (or answers the one already there); null for no target.
    static PressArea *cover(QQuickItem *target);
    static PressArea *find(QQuickItem *target);

    explicit PressArea(QQuickItem *parent = nullptr);
    bool isPressed() const { return m_pressed; }

signals:
    void pressed(QPointF scenePos);
    void moved(QPointF scenePos);
    void released(QPointF scenePos, bool inside);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;

private:
    void follow();
    bool m_pressed = false;
};
