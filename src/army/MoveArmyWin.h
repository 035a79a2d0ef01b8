#pragma once

#include "GameWin.h"
#include "MoveChoice.h"

class RowList;

// Moving armies out of a city: the city's armies to choose (row taps, by group, by kind), the
// target city picked on the map, and confirm, which writes the move order. Leads to the
// gathering of a whole group.
class MoveArmyWin : public GameWin
{
    Q_OBJECT
public:
    MoveArmyWin(QQuickItem *container, const QString &cityId);

    const MoveChoice &choice() const { return m_choice; }
    RowList *rows() const { return nRows; }
    void refreshArmy();
    void setChosens();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void onRowFill(int index, QQuickItem *rowSkin);
    void onRowTap(int index);
    void showTarget();
    void onSelectCity();
    void onConfirm();
    void onMoveGroup();

    QString nCityID;
    MoveChoice m_choice;
    RowList *nRows = nullptr;
    bool m_closing = false;
};
