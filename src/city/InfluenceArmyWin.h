#pragma once

#include "ArmyRosterWin.h"

// Every army of one influence, with the way to a city where its armies stand.
class InfluenceArmyWin : public ArmyRosterWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/influencearmy"

    InfluenceArmyWin(QQuickItem *container, const QString &influenceId);

    void getArmy2Influence() { gather(); }
    // The station items {id, name, x, y}: one per city where the influence's armies stand.
    const QVariantList &stations() const { return arrCity; }
    void openStation(const QVariantMap &item);

protected:
    void gather() override;
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QString nInfluenceID;
    QVariantList arrCity;
};
