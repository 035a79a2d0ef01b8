#pragma once

#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "Hero.h"
#include "RowWrapper.h"
#include "StoryLimits.h"

#include <QList>
#include <QStringList>


// An influence of the running game (row of the influence table): ruler, colours, treasury,
// researched technologies, army styles, naming counters and management values; with its
// technology levels, army pay and surrender.
class Influence : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    Influence *operator->() { return this; }
    const Influence *operator->() const { return this; }

    static constexpr double MAX_MONEY = StoryLimits::MAX_MONEY;

    KL_TEXT_PROPERTY(InfluenceID, "ID")
    KL_TEXT_PROPERTY(InfluenceName, "InfluenceName")
    KL_TEXT_PROPERTY(FlagPath, "FlagPath")
    KL_TEXT_PROPERTY(LeaderID, "LeaderID")
    KL_TEXT_PROPERTY(StyleID, "StyleID")
    double Money() const { return number(QStringLiteral("Money")); }
    KL_TEXT_PROPERTY(FlagButton, "FlagButton")
    KL_TEXT_PROPERTY(TextColor, "TextColor")
    KL_TEXT_PROPERTY(Color, "Color")
    KL_TEXT_PROPERTY(EmblemPath, "EmblemPath")
    KL_TEXT_PROPERTY(Technology, "Technology")
    KL_INT_PROPERTY(isShow, "isShow")
    KL_TEXT_PROPERTY(CultureID, "CultureID")
    KL_INT_PROPERTY(Selectable, "Selectable")
    KL_TEXT_PROPERTY(LeaderIcon, "LeaderIcon")
    KL_TEXT_PROPERTY(Flag, "Flag")
    KL_TEXT_PROPERTY(Introduction, "Introduction")
    KL_TEXT_PROPERTY(DevelopmentID, "DevelopmentID")
    KL_TEXT_PROPERTY(ArmyFlagColor, "ArmyFlagColor")
    KL_TEXT_PROPERTY(ArmyStyle, "ArmyStyle")
    KL_TEXT_PROPERTY(AreaPath, "AreaPath")
    KL_TEXT_PROPERTY(ArmyStyleAI, "ArmyStyleAI")

    QVariantMap ExtraContent() const { return record(QStringLiteral("ExtraContent")); }
    void setExtraContent(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraContent"), v); }
    QVariantMap ExtraManagement() const { return record(QStringLiteral("ExtraManagement")); }
    void setExtraManagement(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraManagement"), v); }
    // 1 capital (text); 2 land_group, 3 navy_group, 4 air_group, 5 land_army, 6 navy_army,
    // 7 air_army: naming counters, never below 0 and never lowered.
    void addExtraContent(int index, const QVariant &value) const;
    QVariant getExtraContent(int index) const;

    double getManagementValue(const QString &key) const;
    void setManagementValue(const QString &key, double value) const;

    Hero Leader() const;
    City Capital() const;
    bool isInfluence2Player() const;

    // Treasury: ceil(Money + delta) kept within 0 and MAX_MONEY.
    void setMoney(double delta) const;
    // What that rule makes of a treasury (an amount that is no number changes nothing).
    static double treasuryAfter(double money, double delta);
    // Stores a treasury the rule has already worked out and tells the date bar.
    void storeMoney(double money) const;

    QList<City> getInfluenceCity() const;
    QList<Hero> getInfluenceHero() const;
    QList<Army> getInfluenceArmy() const;
    QList<ArmyGroup> getInfluenceArmyGroup() const;
    double getPeopleCount() const;
    QList<RowRecordPtr> getInfluenceOffical() const;

    QStringList getInfluenceTechnology() const;
    void addTechnology(const QString &technologyId) const;
    // True when the style was added; an empty column gets the ID without a leading comma.
    bool addArmyStyle(const QString &styleId) const;
    QList<RowRecordPtr> getInfluenceArmyStyle() const;

    bool isTerminal() const;
    void setInfluenceTerminal() const;

    // Technology scores (kind 1 research, 2 wealth, 3 development, 4 military), kept as
    // whole hundredths; getTechnologyValue gives them as numbers (hundredths x 0.01) and
    // getTechnologySum the sum of the four that decides the rise.
    qint64 getTechnologyHundredths(int kind) const;
    double getTechnologyValue(int kind) const;
    double getTechnologySum() const;
    int getTechnologyLevel() const; // max(1, stored level)
    // The military score (kind 4) of armies with that experience in all at that level.
    static qint64 militaryHundredths(double experience, qsizetype armies, int level);
    void refreshInfluenceTechnology() const;
    // The same with the military score already worked out (from the armies the pay listed).
    void refreshInfluenceTechnology(qint64 military) const;
    // Army pay of the month in one go (ArmyPay, which the day loop runs over several ticks);
    // the pay report (empty for a computer influence).
    QVariantMap refreshMoney2Army() const;
};
