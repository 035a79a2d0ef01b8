#pragma once

#include <QPointF>
#include <QQuickItem>

#include <functional>

// The input over the battle field: it covers the skin but takes a press only where `hit`
// names a slot (so the buttons around the field keep theirs). The release is heard after a
// press on a slot wherever the pointer is, and reports the press and release positions (in
// the skin's coordinates) with the time the press lasted.
class BattleFieldPad : public QQuickItem
{
    Q_OBJECT
public:
    explicit BattleFieldPad(QQuickItem *parent);

    // A point of the skin -> the code of a tappable slot there, or -1.
    std::function<int(const QPointF &)> hit;
    std::function<void(const QPointF &press, const QPointF &release, qint64 heldMs)> released;

    bool contains(const QPointF &point) const override;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;

private:
    bool m_pressed = false;
    QPointF m_pos;
    qint64 m_time = 0;
};
