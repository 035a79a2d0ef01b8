#pragma once

#include "GameWin.h"
#include "GroupGathering.h"

class RowList;

// Gathering an army group in a city: the group's armies with the days each needs ("x" for
// one that cannot come) and confirm, which writes one move order per source city.
class MoveGroupWin : public GameWin
{
    Q_OBJECT
public:
    MoveGroupWin(QQuickItem *container, const QString &cityId, const QString &groupId);

    const GroupGathering &gathering() const { return m_gathering; }
    RowList *rows() const { return nRows; }
    void refreshArmy();

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void onRowFill(int index, QQuickItem *rowSkin);
    void onConfirm();

    QString nCityID;
    GroupGathering m_gathering;
    RowList *nRows = nullptr;
    bool m_closing = false;
};
