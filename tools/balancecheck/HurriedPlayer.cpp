#include "HurriedPlayer.h"

#include "Army.h"
#include "ArrivedAttacks.h"
#include "BattleAutoPlay.h"
#include "BattleModel.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "HeadlessBattleView.h"
#include "Hero.h"
#include "Influence.h"
#include "StoryInfo.h"

#include <limits>

HurriedPlayer::HurriedPlayer(const QString &influenceId) : m_id(influenceId)
{
    if (const Influence i = GlobalConstant::getInfluence(m_id))
        m_capital = i.getExtraContent(1).toString();
    newYear();
}

void HurriedPlayer::defend(const QVariantMap &entry)
{
    const Influence attacker = GlobalConstant::getInfluence(entry.value(QStringLiteral("influence")).toString());
    const City from = GlobalConstant::getCity(entry.value(QStringLiteral("from_city")).toString());
    const City target = GlobalConstant::getCity(entry.value(QStringLiteral("target_city")).toString());
    if (!attacker || !from || !target || attacker.Money() <= 0)
        return; // an attacker without money is dropped
    const QList<Army> defenders = target.getCityArmy();
    if (defenders.isEmpty()) {
        // Nobody to defend it: the city falls at once, as on the map.
        if (const Hero hero = GlobalConstant::getHero(entry.value(QStringLiteral("hero")).toString()))
            hero.setCredit(hero.Credit() + GlobalConstant::round(GameRandom::next() * 2 + 1));
        const Influence former = target.nInfluence();
        target.setInfluence(from.InfluenceID());
        log.append(QStringLiteral("%1 %2 (%3) falls without a battle to %4")
                       .arg(GlobalConstant::dataStoryInfo->GameTime(), target.Name(), target.CityID(), attacker.InfluenceName()));
        if (former)
            former.setInfluenceTerminal();
        ++citiesLostUndefended;
        return;
    }
    // The first commander of the pick list, else the influence's leader.
    const QVariantList commanders = ArrivedAttacks::getDefenceCommanders(defenders);
    QString commander;
    if (!commanders.isEmpty())
        commander = commanders.first().toMap().value(QStringLiteral("id")).toString();
    else if (const Influence me = GlobalConstant::getInfluence(m_id))
        commander = me.Leader().HeroID();
    const int mode = entry.value(QStringLiteral("mode")).toInt();
    // Yes to the resupply question.
    const Influence me = GlobalConstant::getInfluence(m_id);
    const double before = me.Money();
    for (const Army &a : ArrivedAttacks::getSupplyArmies(target.getCityArmy(), mode))
        if (a.isNeedSupply())
            a.setAutoSupply();
    resupplyPaid += before - me.Money();
    BattleModel battle(commander, entry.value(QStringLiteral("hero")).toString(), mode, target.CityID(), from.CityID(), false);
    const double mine = BattleTable::strengthOf(battle, true).value;
    const double theirs = BattleTable::strengthOf(battle, false).value;
    HeadlessBattleView view;
    BattleTable::trace(battle, "start");
    const int result = BattleAutoPlay::run(battle, view);
    BattleTable::trace(battle, "end");
    for (const QVariant &row : view.reportRows)
        resupplyAfter += row.toMap().value(QStringLiteral("supply_money")).toDouble();
    const double ratio = theirs > 0 ? mine / theirs : std::numeric_limits<double>::infinity();
    battles.add(ratio, result > 0);
    log.append(QStringLiteral("%1 %2 (%3) attacked by %4: %5 against %6 (ratio %7), %8 rounds: %9")
                   .arg(GlobalConstant::dataStoryInfo->GameTime(), target.Name(), target.CityID(), attacker.InfluenceName(),
                        GlobalConstant::doNumber(mine), GlobalConstant::doNumber(theirs))
                   .arg(ratio, 0, 'f', 2)
                   .arg(battle.nRound)
                   .arg(result > 0 ? QStringLiteral("held") : QStringLiteral("lost")));
    (result > 0 ? battlesWon : battlesLost) += 1;
}

void HurriedPlayer::observe()
{
    const double t = treasury();
    if (t < m_lowest)
        m_lowest = t;
}

void HurriedPlayer::countDay()
{
    if (treasury() <= 0)
        ++m_emptyDays;
}

void HurriedPlayer::newYear()
{
    m_lowest = std::numeric_limits<double>::max();
    m_emptyDays = 0;
    observe();
}

bool HurriedPlayer::holdsCapital() const
{
    const City c = GlobalConstant::getCity(m_capital);
    return c && c.InfluenceID() == m_id;
}

int HurriedPlayer::cities() const
{
    const Influence i = GlobalConstant::getInfluence(m_id);
    return i ? int(i.getInfluenceCity().size()) : 0;
}

double HurriedPlayer::treasury() const
{
    const Influence i = GlobalConstant::getInfluence(m_id);
    return i ? i.Money() : 0;
}

double HurriedPlayer::cityTreasuries() const
{
    double sum = 0;
    if (const Influence i = GlobalConstant::getInfluence(m_id))
        for (const City &c : i.getInfluenceCity())
            sum += c.getCityMoney();
    return sum;
}

int HurriedPlayer::techLevel() const
{
    const Influence i = GlobalConstant::getInfluence(m_id);
    return i && i.isShow() > 0 ? i.getTechnologyLevel() : 0;
}
