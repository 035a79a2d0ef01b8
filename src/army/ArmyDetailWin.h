#pragma once

#include "GameWin.h"
#include "TapTracker.h"

#include <QPointer>
#include <QStringList>
#include <functional>

// The detail window shared by the land, navy and air windows: the army's group and leader,
// its marks (display only), its figures and experience, the medal strip (dragged sideways
// when wider than its mask, a tapped badge opens the medal's card) and re-equipping. The
// army is looked up by ID on every use; drawing never changes it.
class ArmyDetailWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    using Callback = std::function<void()>;

    QString armyId() const { return nArmyID; }
    const QStringList &medals() const { return arrMedal; }
    // The badge slot holder of a medal position, or null (a medal without a row has none).
    QQuickItem *medalSlot(int position) const;
    // Where a slot draws its badge, in the slot's coordinates: its tap area.
    static QRectF badgeArea();
    // The strip's drag and tap test, in scene coordinates.
    void pressStrip(const QPointF &scenePos);
    void moveStrip(const QPointF &scenePos);
    void releaseStrip(const QPointF &scenePos);

protected:
    ArmyDetailWin(QQuickItem *container, const QString &skinName, const QString &armyId, int mode, Callback callback);
    ~ArmyDetailWin() override;
    void fillSkin() override;
    void initButtonEvent() override;
    void onRemoveFromStage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshStatistics();
    void refreshMedals();
    void onMedalArrived(quint64 generation);
    void onExchange();
    void offer(const QString &fromStyle, const QString &toStyle, const QString &styleName, const QString &newName);

    QString nArmyID;
    int nMode = 0;
    Callback nFunction;
    QStringList arrMedal;
    QList<QPointer<QQuickItem>> m_slots;
    QList<bool> m_settled;
    quint64 m_medalGeneration = 0;
    TapTracker m_tap;
    bool m_dragging = false;
    double m_dragStartX = 0;
    double m_contentStartX = 0;
    QPointer<QQuickItem> m_nameField;
    QPointer<QObject> m_window;
};
