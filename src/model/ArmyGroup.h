#pragma once

#include "Army.h"
#include "RowWrapper.h"

#include <QList>

class Hero;
class Influence;

// An army group of the running game: armies of one mode under one commanding hero.
class ArmyGroup : public RowWrapper
{
public:
    using RowWrapper::RowWrapper;
    ArmyGroup *operator->() { return this; }
    const ArmyGroup *operator->() const { return this; }

    KL_TEXT_PROPERTY(GroupID, "ID")
    KL_TEXT_PROPERTY(Name, "Name")
    KL_TEXT_PROPERTY(LeaderID, "LeaderID")
    KL_TEXT_PROPERTY(InfluenceID, "InfluenceID")
    KL_INT_PROPERTY(ArmyMode, "ArmyMode")
    KL_INT_PROPERTY(Level, "Level")

    Hero Leader() const;
    Influence nInfluence() const;
    int getMaxArmy() const;
    QList<Army> getArmy2Group() const;
    int getArmyGroupLevel() const;
    bool addArmyGroup();
};
