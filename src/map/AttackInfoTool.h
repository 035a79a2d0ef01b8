#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class AttackInformation;

// The attack banners of the map screen, in their own layer above the map tools and outside
// the window layer (they never pause the day loop). At most five banners stand at the top
// right, stacked from the top; further announcements wait, oldest first, and appear at the
// bottom of the stack once a banner has been closed and the gap below it closed (each banner
// moves up in 0.2 s, one at a time). Nothing here is saved.
//
// It fills the banner layer it is given (the map screen's `nAttackInformationContainer`),
// whose coordinates are logical stage units and which sits 20 units below the top of the
// screen; banners stand at the right edge of the logical stage.
class AttackInfoTool : public QQuickItem
{
    Q_OBJECT
public:
    static constexpr int MAX_SHOWN = 5;
    static constexpr double MOVE_TIME = 0.2;

    explicit AttackInfoTool(QQuickItem *toolLayer);

    // Queues a banner {content, city, influence} and shows it when there is room.
    void add(const QString &content, const QString &cityId, const QString &influenceId);
    // Lays the layer and the banners out again for the current stage size.
    Q_INVOKABLE void setPosition();
    // Closes a gap in the stack, or shows the next waiting banner (at most one a call).
    void refreshAttackInfo();
    // The attack on the city by the influence is over: its banners close and those waiting
    // are dropped.
    void retire(const QString &cityId, const QString &influenceId);

    QList<AttackInformation *> banners() const;
    const QList<QVariantMap> &waiting() const { return arrAttackInfo; }
    bool isAttackInformationRunning() const { return m_running; }

private:
    QList<QVariantMap> arrAttackInfo;
    QList<QPointer<AttackInformation>> m_banners;
    QPointer<AttackInformation> m_moving;
    bool m_running = false;
};
