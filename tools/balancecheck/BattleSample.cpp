/*
 * Sets up one battle on the loaded game and plays it to the end. run picks a front, swaps the
 * player's armies for a drawn force, and tunes the enemy owner's money by building trial models
 * until the force they show is worth about the wanted amount. Only then is the real model built,
 * measured and played. The steps depend on each other's changes to the game, so their order
 * matters.
 */
#include "BattleSample.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "ArrivedAttacks.h"
#include "BattleModel.h"
#include "BattleRules.h"
#include "BattleTable.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <algorithm>
#include <cmath>

namespace {
int draw(int n)
{
    // The cap keeps the index valid should the random number reach 1: for n = 5 that would give 5,
    // cut to 4. n must be at least 1, so callers check for empty lists first.
    return std::min(n - 1, int(GameRandom::next() * n));
}

// Returns the first group of that mode with a leader, or an empty string. The leader is needed
// because run takes the player's hero from the land group.
QString groupOf(const Influence &influence, int mode)
{
    for (const ArmyGroup &g : influence.getInfluenceArmyGroup())
        if (g.ArmyMode() == mode && g.Leader())
            return g.GroupID();
    return QString();
}

bool addArmy(const QString &group, const RowRecordPtr &style, bool air, const QString &city, double experience)
{
    RowRecordPtr r = RowRecord::create();
    const QVariantMap extra{{QStringLiteral("medel"), QVariantList()}, {QStringLiteral("auto_supply"), 1},
                            {QStringLiteral("army_special"), 1}, {QStringLiteral("army_strength"), 0}};
    const QString styleId = style->text(QStringLiteral("ID"));
    r->insert(QStringLiteral("ID"), QString());
    r->insert(QStringLiteral("Name"), style->text(QStringLiteral("Style")));
    r->insert(QStringLiteral("GroupID"), group);
    r->insert(QStringLiteral("ArmyStyle"), styleId);
    r->insert(QStringLiteral("ArmyType"), air ? QStringLiteral("T6") : QStringLiteral("T3"));
    // These head counts must match the 500 and 18000 in run, which works out the worth of the
    // force from them.
    r->insert(QStringLiteral("ArmyCount"), air ? 500.0 : 18000.0);
    r->insert(QStringLiteral("Position"), city);
    r->insert(QStringLiteral("isOut"), 0);
    r->insert(QStringLiteral("Experience"), experience);
    r->insert(QStringLiteral("Morale"), 100);
    r->insert(QStringLiteral("Content"), GlobalConstant::encodeJSON(extra));
    r->insert(QStringLiteral("ExtraContent"), extra);
    r->setMarked(true);
    Army a(r);
    return a.addArmy();
}
} // namespace

BattleSample::Result BattleSample::run(const QString &playerInfluence, double ratio, bool playerAttacks, BattleAutoPlay::Mode mode)
{
    Result out;
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    const Influence me = GlobalConstant::getInfluence(playerInfluence);
    // On this and the other early returns, made stays false, which tells the caller that no battle
    // took place.
    if (!story || !me || ratio <= 0)
        return out;
    GlobalConstant::InfluenceID = playerInfluence;
    // A land front: a line between a city of the player and a city of a computer influence.
    QList<QPair<QString, QString>> fronts;
    for (const RowRecordPtr &line : story->getAllTraffic()) {
        if (line->number(QStringLiteral("Type")) != 0)
            continue;
        const City a = GlobalConstant::getCity(line->text(QStringLiteral("City1")));
        const City b = GlobalConstant::getCity(line->text(QStringLiteral("City2")));
        if (!a || !b || !a.nInfluence() || !b.nInfluence())
            continue;
        // The player's city is stored first whichever way round the line names the two, so a drawn
        // pair can be read as own and other.
        if (a.InfluenceID() == playerInfluence && b.InfluenceID() != playerInfluence)
            fronts.append({a.CityID(), b.CityID()});
        else if (b.InfluenceID() == playerInfluence && a.InfluenceID() != playerInfluence)
            fronts.append({b.CityID(), a.CityID()});
    }
    const QString landGroup = groupOf(me, 0), airGroup = groupOf(me, 2);
    if (fronts.isEmpty() || landGroup.isEmpty())
        return out;
    const auto [own, other] = fronts.at(draw(int(fronts.size())));
    // The player's armies give way to the drawn force.
    double experience = 0;
    // The mean experience has to be taken before the armies are dismissed, as the new units
    // inherit it.
    const QList<Army> mine = me.getInfluenceArmy();
    for (const Army &a : mine)
        experience += a.Experience();
    experience = mine.isEmpty() ? 0 : experience / double(mine.size());
    for (const Army &a : mine)
        a.setArmyDismiss();
    QList<RowRecordPtr> styles;
    for (const RowRecordPtr &st : me.getInfluenceArmyStyle()) {
        const bool air = st->number(QStringLiteral("isAir")) > 0;
        // Air styles are left out when no air group has a leader, since their units would have no
        // group to join.
        if (BattleRules::isMoveEnabled(st->text(QStringLiteral("Type"))) || (air && airGroup.isEmpty()))
            continue;
        if (air || st->number(QStringLiteral("isLand")) > 0)
            styles.append(st);
    }
    if (styles.isEmpty())
        return out;
    const int units = 2 + draw(5);
    double value = 0;
    for (int i = 0; i < units; ++i) {
        const RowRecordPtr st = styles.at(draw(int(styles.size())));
        const bool air = st->number(QStringLiteral("isAir")) > 0;
        addArmy(air ? airGroup : landGroup, st, air, own, experience);
        // Worth is price times heads: a land unit at price 2 adds 36000 and an air unit at price
        // 40 adds 20000. At ratio 2, these 56000 make the wanted enemy worth 28000.
        value += st->number(QStringLiteral("Price")) * (air ? 500 : 18000);
    }
    // The computer's owner gets what buys a force `ratio` times less worth: its budget is
    // set, the force it buys is looked at (without a view nothing is placed), and the money is
    // put right a few times, since a force is bought whole unit by whole unit.
    const City enemyCity = GlobalConstant::getCity(other);
    const Influence owner = enemyCity.nInfluence();
    const int cities = int(owner.getInfluenceCity().size());
    const QString myHero = GlobalConstant::getArmyGroup(landGroup).Leader().HeroID();
    const QString theirHero = ArrivedAttacks::getEnemyLeader(owner.InfluenceID());
    const double wanted = value / ratio;
    // First guess, from the part of the money taken to go into battle: 0.2 plus 1 / cities, at
    // most 1. An owner with 5 cities spends 0.4, so a worth of 28000 needs 70000.
    double money = wanted / std::min(1.0, 0.2 + 1.0 / std::max(1, cities));
    double best = money, bestMiss = -1;
    for (int k = 0; k < 6; ++k) {
        owner.storeMoney(money);
        const BattleModel look(myHero, theirHero, 0, own, other, playerAttacks);
        const double bought = BattleTable::strengthOf(look, false).value;
        // The logarithm weighs too much and too little alike: double and half both miss by 0.69.
        // The floor of 1 avoids the logarithm of zero, and a miss under 0.05 is about 5 percent.
        const double miss = std::fabs(std::log(std::max(1.0, bought) / wanted));
        if (bestMiss < 0 || miss < bestMiss) {
            best = money;
            bestMiss = miss;
        }
        if (bought <= 0 || miss < 0.05)
            break;
        // Scales by the error: if 70000 bought 35000 where 28000 was wanted, the next try is
        // 56000. The break above also keeps a zero out of this division.
        money *= wanted / bought;
    }
    // The last sum tried need not be the closest, so the best one is stored again. The real model
    // takes the same arguments as the trials, or the tuned money would not fit it.
    owner.storeMoney(best);
    BattleModel battle(myHero, theirHero, 0, own, other, playerAttacks);
    const BattleTable::Strength p = BattleTable::strengthOf(battle, true), e = BattleTable::strengthOf(battle, false);
    out.made = true;
    // Measured on the opened battle, so it can differ from the ratio asked for. It must be read
    // before the battle is played; 1e9 is the fallback when the enemy has no strength to divide
    // by.
    out.ratio = e.value > 0 ? p.value / e.value : 1e9;
    out.landRatio = e.land > 0 ? p.land / e.land : 1e9;
    out.playerHeads = p.heads;
    out.enemyHeads = e.heads;
    HeadlessBattleView view;
    BattleTable::trace(battle, "start");
    out.result = BattleAutoPlay::run(battle, view, mode);
    BattleTable::trace(battle, "end");
    return out;
}
