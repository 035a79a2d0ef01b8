#pragma once

#include "Army.h"
#include "RowWrapper.h"
#include "StoryLimits.h"

#include <QList>

class Influence;

// A city of the running game (row of the city table): owner, level, population, development
// values, position and the kinds of army it takes; with the monthly city rules.
class City : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    City *operator->() { return this; }
    const City *operator->() const { return this; }

    static constexpr double MAX_PEOPLE = StoryLimits::MAX_PEOPLE;
    static constexpr int MIN_PROPERTY = int(StoryLimits::MIN_PROPERTY);
    static constexpr int MAX_PROPERTY = int(StoryLimits::MAX_PROPERTY);

    KL_TEXT_PROPERTY(CityID, "ID")
    KL_TEXT_PROPERTY(Name, "Name")
    KL_TEXT_PROPERTY(InfluenceID, "InfluenceID")
    KL_TEXT_PROPERTY(LevelID, "LevelID")
    KL_TEXT_PROPERTY(LookID, "LookID")
    KL_TEXT_PROPERTY(Introduction, "Introduction")
    KL_REAL_PROPERTY(Area, "Area")
    KL_REAL_CLAMPED(People, "People", 0, MAX_PEOPLE)
    KL_REAL_CLAMPED(Tax, "Tax", 0, StoryLimits::MAX_TAX)
    KL_REAL_CLAMPED(ArmyCount, "ArmyCount", 0, StoryLimits::MAX_CITY_ARMY_COUNT)
    KL_TEXT_PROPERTY(AreaID, "AreaID")
    KL_INT_CLAMPED(NongGeng, "NongGeng", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(XuMu, "XuMu", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(GongYi, "GongYi", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(JunShi, "JunShi", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(WuQi, "WuQi", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(YiShu, "YiShu", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(JianZhu, "JianZhu", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(XueShu, "XueShu", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(ZongJiao, "ZongJiao", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(KaiHua, "KaiHua", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(HangHai, "HangHai", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(YiXue, "YiXue", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(MinZhong, "MinZhong", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(NongYe, "NongYe", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(GongYe, "GongYe", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(ShangYe, "ShangYe", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(ChengFang, "ChengFang", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(ZhiAn, "ZhiAn", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(MinSheng, "MinSheng", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_CLAMPED(ShengYu, "ShengYu", MIN_PROPERTY, MAX_PROPERTY)
    KL_INT_PROPERTY(PositionX, "PositionX")
    KL_INT_PROPERTY(PositionY, "PositionY")
    KL_TEXT_PROPERTY(EventID, "EventID")
    KL_TEXT_PROPERTY(Events, "Events")
    KL_TEXT_PROPERTY(DevelopmentID, "DevelopmentID")
    KL_TEXT_PROPERTY(NearCity, "NearCity")
    KL_TEXT_PROPERTY(CultureID, "CultureID")
    KL_TEXT_PROPERTY(CityTitle, "CityTitle")
    KL_INT_PROPERTY(AttackRange, "AttackRange")
    KL_INT_PROPERTY(isLand, "isLand")
    KL_INT_PROPERTY(isNavy, "isNavy")
    KL_INT_PROPERTY(isAir, "isAir")

    QVariantMap ExtraContent() const { return record(QStringLiteral("ExtraContent")); }
    void setExtraContent(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraContent"), v); }
    // 1 upgrade (record), 2 auto_sex, 3 money (numbers floored at 0).
    void addExtraContent(int index, const QVariant &value) const;
    QVariant getExtraContent(int index) const;

    int DealValue() const;
    Influence nInfluence() const;
    bool isCity2Player() const;
    bool isBattleCity() const;

    int getCityLevelValue() const;
    void upgradeCityLevel() const;
    // Whether the city's level has its city_level row and a next level to go to.
    bool canUpgradeLevel() const;
    double getMoney2UpgradeLevel() const;
    double getPeople2UpgradeLevel() const;
    void setInfluence(const QString &influenceId) const;
    QList<Army> getCityArmy() const;
    struct Neighbour;
    QList<Neighbour> getTraffic2NearCity() const;
    bool isMatchCityLook(int kind) const;

    // City treasury and the monthly rules.
    double getCityMoney() const;
    void setCityMoney(double delta) const;
    double getCityTax() const;
    void refreshCityPeople() const;
    void refreshCityTax() const;
    void refreshCityProperty() const;
    void refreshCityLevel() const;
    // The computer influences' attack decision; true when it added an attack order.
    bool refreshAttackAction() const;

    static double getTaxLevelFactor(int levelValue);
    static double getTaxTechnologyFactor(int technologyLevel);

private:
    // The rules look the owner up once and hand it to these.
    double cityTax(const Influence &owner) const;
    // A number of the ExtraContent record, read in place (0 when absent).
    double extraNumber(const QString &key) const;
};

// One traffic line of a city: the city at its other end, its days and its kind (0 land, 1 sea).
struct City::Neighbour
{
    City city;
    double days = 0;
    int mode = 0;
};
