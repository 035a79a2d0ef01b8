#pragma once

#include <QQuickItem>
#include <QString>

// A plate on the map's tool layer that tells the player what a map pick wants tapped (the
// target of an attack): centred under the date bar, in the logical units of the map screen,
// taking no input. It lays itself out again when the stage changes.
class PickHint : public QQuickItem
{
    Q_OBJECT
public:
    static const QString ATTACK_TARGET; // "点击高亮的相邻敌方城市作为进攻目标，点击别处取消。"

    // top: the logical y under which the plate stands.
    PickHint(QQuickItem *toolLayer, const QString &text, double top);

    QString text() const;
    void layout(double top);

private:
    QQuickItem *m_plate = nullptr;
    QQuickItem *m_text = nullptr;
};
