#pragma once

#include "GameWin.h"

#include <QStringList>

class RowList;

// The army groups of a city's owner: one row per group (leader, names, kind, level, armies
// against room) with the leader's card and the group's map, and the three founding buttons.
class ArmyGroupWin : public GameWin
{
    Q_OBJECT
public:
    bool onlyBackdropCloses() const override { return true; }
    ArmyGroupWin(QQuickItem *container, const QString &cityId);

    // Reads and sorts the groups again; refreshArmyGroup() rebuilds the rows.
    void getArmyGroup2City();
    void refreshArmyGroup();

    const QStringList &groups() const { return arrGroup; }
    RowList *rows() const { return nRows; }

protected:
    void fillSkin() override;
    void initButtonEvent() override;

private:
    void onRowFill(int index, QQuickItem *rowSkin);
    void onRowTap(int index, const QPointF &scenePos);
    void openFounding(int mode);

    QString nCityID;
    QStringList arrGroup;
    RowList *nRows = nullptr;
};
