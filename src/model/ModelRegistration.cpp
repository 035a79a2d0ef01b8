/*
 * Hooks a speaker lookup into GlobalConstant that reads the rows afresh on each call and gives two
 * empty strings when neither hero nor leader is found.
 */
#include "ModelRegistration.h"

#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"

void ModelRegistration::install()
{
    GlobalConstant::onFindSpeaker = [](const QString &heroId) -> QPair<QString, QString> {
        Hero hero = GlobalConstant::getHero(heroId);
        if (!hero) {
            if (const Influence player = GlobalConstant::getInfluence(GlobalConstant::InfluenceID))
                hero = player.Leader();
        }
        if (!hero)
            return {QString(), QString()};
        return {hero.ThumbPath(), hero.FullName()};
    };
}
