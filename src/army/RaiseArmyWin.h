#pragma once

#include "ArmyRaising.h"
#include "GameWin.h"

#include <functional>

// The raising window shared by the land, navy and air windows ("组建部队"): a group with room,
// a style (land: one of four arms; navy: a ship and a typed name; air: an aircraft), the
// special (land and air) and strength marks, the new army's figures and price, and confirm.
// The switch buttons open the sibling windows for the same city and callback and close this
// one; a switch is taken out of the skin when the city cannot hold that kind.
class RaiseArmyWin : public GameWin
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    // Opens the raising window of a mode (0 land, 1 navy, 2 air) in the container.
    static RaiseArmyWin *open(int mode, QQuickItem *container, const QString &cityId, Callback callback);

    const ArmyRaising &raising() const { return m_raise; }
    ArmyRaising &raising() { return m_raise; }

protected:
    RaiseArmyWin(QQuickItem *container, const QString &skinName, const QString &cityId, int mode, Callback callback);
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void refreshGroupPanel();
    void refreshStatistics();
    void refreshMarks();
    void onSelectGroup();
    void onSelectStyle(int arm);
    void onSelectName();
    void onConfirm();
    void switchTo(int mode);
    void wireTapOnly(const QString &name, std::function<void()> onTap);

    QString nCityID;
    Callback nFunction;
    ArmyRaising m_raise;
    bool m_switched = false;
};
