#pragma once

#include "MainGameBase.h"

// The map as the rules see it in a run without a screen: order models walk their paths one
// point a day exactly as on the map, and the calls that only draw are counted, not drawn.
class BalanceMap : public MainGameBase
{
public:
    int attackOrders = 0; // "R2" orders that reached the map since the start
    qint64 attackDays = 0; // their days on the way, summed
    int moveOrders = 0;   // "R1" orders
    int ownerChanges = 0; // regions tinted for a new owner
    int surrenders = 0;

    void addMapModel(const Action &order) override;
    void refreshMapModel(const Action &order) override;
    void addAttackInfo(const QString &, const QString &, const QString &) override {}
    void refreshCityFlag(const QString &) override {}
    void refreshCityLevel(const QString &) override {}
    void setCity2Influence(const City &) override { ++ownerChanges; }
    void refreshInfluenceMoney() override {}
    void showMoney2ArmyWin(const QVariantMap &) override {}
    void showSurrenderWin(const QString &, const QString &) override { ++surrenders; }
};
