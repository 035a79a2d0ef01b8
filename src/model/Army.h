#pragma once

#include "RowWrapper.h"
#include "StoryLimits.h"

#include <QStringList>

#include <limits>
#include <optional>

class ArmyGroup;
class City;
class Hero;
class Influence;

// An army of the running game (row of the army table): head count, station, experience and
// extra content; influence, commander and mode come from its army group. Combat values,
// price, supply, medals, stationing, dismissal and adding.
class Army : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    Army *operator->() { return this; }
    const Army *operator->() const { return this; }

    KL_TEXT_PROPERTY(ArmyID, "ID")
    KL_TEXT_PROPERTY(Name, "Name")
    QString GroupID() const { return text(QStringLiteral("GroupID")); }
    // Also moves the army in the story's index of armies by group.
    void setGroupID(const QString &v) const;
    KL_TEXT_PROPERTY(ArmyStyle, "ArmyStyle")
    KL_TEXT_PROPERTY(ArmyType, "ArmyType")
    KL_REAL_CLAMPED(ArmyCount, "ArmyCount", 0, StoryLimits::MAX_WHOLE)
    QString Position() const { return text(QStringLiteral("Position")); }
    // Also moves the army in the story's index of armies by station.
    void setPosition(const QString &v) const;
    KL_INT_PROPERTY(isOut, "isOut")
    KL_REAL_CLAMPED(Experience, "Experience", 0, StoryLimits::MAX_WHOLE)
    KL_INT_CLAMPED(Morale, "Morale", 0, StoryLimits::MAX_MORALE)
    KL_TEXT_PROPERTY(FromCity, "FromCity")
    KL_TEXT_PROPERTY(Intro, "Intro")
    KL_TEXT_PROPERTY(HitRange, "HitRange")
    KL_TEXT_PROPERTY(TargetCity, "TargetCity")
    KL_TEXT_PROPERTY(TargetArmy, "TargetArmy")
    KL_INT_PROPERTY(Stratagem, "Stratagem")
    KL_INT_PROPERTY(isAction, "isAction")
    KL_INT_PROPERTY(MinAttackRange, "MinAttackRange")
    KL_INT_PROPERTY(MaxAttackRange, "MaxAttackRange")
    KL_INT_PROPERTY(MoveAction, "MoveAction")

    QVariantMap ExtraContent() const { return record(QStringLiteral("ExtraContent")); }
    void setExtraContent(const QVariantMap &v) const { setRecord(QStringLiteral("ExtraContent"), v); }
    // 1 medel (list), 2 auto_supply, 3 kills, 4 deaths, 5 annihilation, 6 annihilation_city,
    // 7 captive, 8 captive_hero (list), 9 army_style, 10 army_special, 11 army_strength,
    // 12 add_round; numbers floored at 0.
    void addExtraContent(int index, const QVariant &value) const;
    QVariant getExtraContent(int index) const;

    ArmyGroup nArmyGroup() const;
    Hero Leader() const;
    QString InfluenceID() const;
    Influence nInfluence() const;
    int ArmyMode() const;
    QString FullName() const;
    bool isArmy2Player() const;
    City City2Position() const;

    // Combat values, afresh from the live rows.
    double getArmyAttack2() const;
    double getArmyAttack() const;
    double getArmyDefense() const;
    double getArmyBlood2() const;
    double getArmyBlood() const;
    double getArmySpeed() const;
    double getArmyAttackSpeed() const;
    double getArmyAttackRange() const;
    double getArmyHurt() const;
    double getArmyPrice() const;
    double getArmyMoney() const;
    double getMaxArmyCount() const;
    QString getArmyStyleName() const;
    QString getArmyType() const;
    QString getArmyTypeID2Style() const;

    // Supply, medals, stationing, dismissal, adding.
    bool isNeedSupply() const;
    // Refills up to full strength (at most `most` heads) at the style price; when the treasury
    // cannot pay them all, as many heads as it can pay, at their price.
    QVariantMap setSupply(double most = std::numeric_limits<double>::infinity()) const;
    std::optional<QVariantMap> setAutoSupply(double most = std::numeric_limits<double>::infinity()) const;
    QStringList getArmyMedal() const;
    void addArmyMedal(const QString &medalId) const;
    // How a list row shows a number of medals: one "★" each while there are at most
    // `stars`, else "★×" and the number (the army's detail window lists every medal).
    static QString medalStars(qsizetype count, int stars);
    void setArmyOutside() const;
    void setArmyInside(const QString &cityId) const;
    bool setArmyDismiss() const;
    bool addArmy();
    Army getCloneArmy() const;
    // Whether the army's style and type rows both exist (its price and strength need them).
    bool hasStyleRows() const;
    static int getMonths2(int year, int month) { return year * 12 + month; }

    // The commanding hero: the group's leader, else the leader of the army's influence.
    Hero getCommandHero() const;
    // The product of a medal column over the medal list (1 for none).
    double getMedalProduct(const QString &column) const;

private:
    RowRecordPtr styleRow() const;
};
