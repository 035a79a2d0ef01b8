#pragma once

#include "ArmyRosterWin.h"

// The armies stationed in one city, with the way to raise a new army there.
class CityArmyWin : public ArmyRosterWin
{
    Q_OBJECT
public:
    static const QString URL_SWF_PATH; // "swfs/win/cityarmy"

    CityArmyWin(QQuickItem *container, const QString &cityId);

    // Re-queries the city's armies and the group filter; the chosen group stays.
    void getArmy2City() { gather(); }
    // The raising window that fits the city: land, else navy, else air; "" when none.
    static QString raisingWindowFor(const QString &cityId);

protected:
    void gather() override;
    void fillSkin() override;
    void initButtonEvent() override;

private:
    QString nCityID;
};
