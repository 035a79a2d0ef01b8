// The hub's lookups of the running game's rows, one new wrapper per call.
#include "Action.h"
#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

// The story pointer is tested before it is used, so with no story loaded, or with an empty ID, the
// caller gets a default-built City and nothing is dereferenced. The other five lookups follow the
// same pattern.
City GlobalConstant::getCity(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? City(dataStoryInfo->getCity(id)) : City();
}

Influence GlobalConstant::getInfluence(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? Influence(dataStoryInfo->getInfluence(id)) : Influence();
}

Army GlobalConstant::getArmy(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? Army(dataStoryInfo->getArmy(id)) : Army();
}

ArmyGroup GlobalConstant::getArmyGroup(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? ArmyGroup(dataStoryInfo->getArmyGroup(id)) : ArmyGroup();
}

// The speaker hook in ModelRegistration tests this result to decide whether to fall back to the
// leader.
Hero GlobalConstant::getHero(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? Hero(dataStoryInfo->getHero(id)) : Hero();
}

Action GlobalConstant::getAction(const QString &id)
{
    return dataStoryInfo && !id.isEmpty() ? Action(dataStoryInfo->getAction(id)) : Action();
}
