/*
 * Settles an attack that has reached its target city. resolve looks up the parties named in the
 * entry and picks the ending: the city falls at once, the player is asked whether to attack or
 * defend, or chance decides between two other influences. Both player paths meet in
 * supplyThenBattle, which may offer supplies and then opens the battle window; declining a defence
 * leads to retreat. Answers come later, so the handlers carry ids and copies of the entry and look
 * the models up again.
 */
#include "ArrivedAttacks.h"

#include "Army.h"
#include "ArmyGroup.h"
#include "City.h"
#include "GameRandom.h"
#include "GlobalConstant.h"
#include "Hero.h"
#include "Influence.h"
#include "MainGameBase.h"
#include "ShowBattleResultWin.h"
#include "StoryInfo.h"
#include "WindowRegistry.h"
#include "win/SelectItem2MapWin.h"

#include <algorithm>

const QString ArrivedAttacks::TEXT_SUPPLY = QStringLiteral("我方部队有缺员情况，请问是否战前补给？");
const QString ArrivedAttacks::TEXT_SELECT_HERO = QStringLiteral("选择防守主帅");

namespace {
// Keys of an attack entry: the first four hold ids, the last the battle mode as a number.
const QString K_INFLUENCE = QStringLiteral("influence");
const QString K_FROM = QStringLiteral("from_city");
const QString K_TARGET = QStringLiteral("target_city");
const QString K_HERO = QStringLiteral("hero");
const QString K_MODE = QStringLiteral("mode");

// The map's answer without a map: the same search over every city with a map position.
class HeadlessMap : public MainGameBase
{
public:
    // The overrides do nothing, as there is no map to draw on; this class serves just for the
    // inherited getNearestCityFromPosition.
    void addMapModel(const Action &) override {}
    void refreshMapModel(const Action &) override {}
    void addAttackInfo(const QString &, const QString &, const QString &) override {}
    void refreshCityFlag(const QString &) override {}
    void refreshCityLevel(const QString &) override {}
    void setCity2Influence(const City &) override {}
    void refreshInfluenceMoney() override {}
    void showMoney2ArmyWin(const QVariantMap &) override {}
    void showSurrenderWin(const QString &, const QString &) override {}
};

// Both calls must keep the same arguments, or the refuges found would depend on whether a map is
// present.
QVariantList nearestCities(const City &city)
{
    const double x = city.PositionX(), y = city.PositionY();
    if (MainGameBase *map = GlobalConstant::myMainGame)
        return map->getNearestCityFromPosition(x, y, 0, city.InfluenceID(), city.CityID());
    HeadlessMap headless;
    return headless.getNearestCityFromPosition(x, y, 0, city.InfluenceID(), city.CityID());
}

// Ids instead of Army objects go into the handler of the supply question, which fetches each army
// afresh when the answer comes.
QStringList armyIds(const QList<Army> &armies)
{
    QStringList ids;
    for (const Army &a : armies)
        ids.append(a.ArmyID());
    return ids;
}
} // namespace

// ---- the rules as functions of the model ----

QList<Army> ArrivedAttacks::getSupplyArmies(const QList<Army> &armies, int mode)
{
    QList<Army> out;
    for (const Army &a : armies) {
        const int m = a.ArmyMode();
        // Armies of mode 2 fit every battle. Besides them, battle mode 1 takes armies of mode 1,
        // and any other battle mode takes those of mode 0.
        const bool fits = m == 2 || (mode == 1 ? m == 1 : m == 0);
        if (fits && a.isNeedSupply())
            out.append(a);
    }
    return out;
}

// Lists each leader once, in the order of their first army, so a hero leading several armies is
// not offered twice; armies without a leader add nothing. defenceOfPlayer reads the "id" back from
// the picked row.
QVariantList ArrivedAttacks::getDefenceCommanders(const QList<Army> &armies)
{
    QVariantList out;
    QStringList seen;
    for (const Army &a : armies) {
        const Hero h = a.Leader();
        if (!h || seen.contains(h.HeroID()))
            continue;
        seen.append(h.HeroID());
        out.append(QVariantMap{{QStringLiteral("id"), h.HeroID()}, {QStringLiteral("name"), h.FullName()}});
    }
    return out;
}

QString ArrivedAttacks::getEnemyLeader(const QString &influenceId)
{
    const Influence owner = GlobalConstant::getInfluence(influenceId);
    if (!owner)
        return QString();
    QString best;
    int control = 0;
    for (const Hero &h : owner.getInfluenceHero()) {
        // The empty test admits the first hero whatever the Control value. After that only a
        // strictly higher one wins, so the earlier hero keeps a tie: 40, 70, 70 picks the second.
        // An influence without heroes gives an empty id.
        if (best.isEmpty() || h.Control() > control) {
            best = h.HeroID();
            control = h.Control();
        }
    }
    return best;
}

// Fills three slots that retreat indexes by army mode: 0 needs isLand, 1 isNavy, 2 isAir.
// Candidates are other cities of the same owner; traffic neighbours come before the map search,
// and a filled slot is not replaced, so the order of candidates decides. One city may fill several
// slots. A slot without a fitting city stays empty.
QStringList ArrivedAttacks::getRefuges(const City &city)
{
    QStringList refuges = {QString(), QString(), QString()};
    StoryInfo *story = GlobalConstant::dataStoryInfo;
    if (!city || !story)
        return refuges;
    const QString owner = city.InfluenceID();
    const QString self = city.CityID();
    auto complete = [&refuges] { return !refuges[0].isEmpty() && !refuges[1].isEmpty() && !refuges[2].isEmpty(); };
    auto take = [&refuges](const City &c) {
        if (refuges[0].isEmpty() && c.isLand() > 0)
            refuges[0] = c.CityID();
        if (refuges[1].isEmpty() && c.isNavy() > 0)
            refuges[1] = c.CityID();
        if (refuges[2].isEmpty() && c.isAir() > 0)
            refuges[2] = c.CityID();
    };
    // Neighbours by traffic line, fewest days first.
    QList<QPair<double, QString>> near;
    for (const RowRecordPtr &line : story->getCity2Taffic(self, 0)) {
        // The city can stand at either end of a line; the other end is the neighbour.
        const QString c1 = line->text(QStringLiteral("City1"));
        const QString other = c1 == self ? line->text(QStringLiteral("City2")) : c1;
        const City c = GlobalConstant::getCity(other);
        if (!c || c.CityID() == self || c.InfluenceID() != owner)
            continue;
        near.append({line->number(QStringLiteral("Value")), other});
    }
    // Stable, so neighbours with equal days keep the order in which their lines were read.
    std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &n : near) {
        if (complete())
            return refuges;
        take(GlobalConstant::getCity(n.second));
    }
    if (complete())
        return refuges;
    // Then the nearest cities of the owner on the map.
    for (const QVariant &v : nearestCities(city)) {
        const City c = GlobalConstant::getCity(v.toMap().value(QStringLiteral("city")).toString());
        // The search is given the owner and the city, but its results are still checked, so the
        // refuge rule does not rest on how it searches.
        if (!c || c.CityID() == self || c.InfluenceID() != owner)
            continue;
        take(c);
        if (complete())
            break;
    }
    return refuges;
}

bool ArrivedAttacks::isAttackerLucky(int attackerHeroes, int defenderHeroes)
{
    // Each side gets its own random draw plus a bonus from its hero count. The comparison is
    // strict, so an exact tie leaves the city with the defender.
    const double attacker = GameRandom::next() + 0.1 * GlobalConstant::getMathSQRT(attackerHeroes);
    const double defender = GameRandom::next() + 0.1 * GlobalConstant::getMathSQRT(defenderHeroes);
    return attacker > defender;
}

// ---- the resolution ----

void ArrivedAttacks::resolve(const QVariantMap &entry)
{
    const Influence attacker = GlobalConstant::getInfluence(entry.value(K_INFLUENCE).toString());
    const City from = GlobalConstant::getCity(entry.value(K_FROM).toString());
    const City target = GlobalConstant::getCity(entry.value(K_TARGET).toString());
    if (!attacker || !from || !target)
        return;
    // The attack lapses if its starting city no longer belongs to the attacker, or if both cities
    // now have the same owner.
    if (from.InfluenceID() != attacker.InfluenceID() || target.InfluenceID() == from.InfluenceID())
        return;
    const QString attackFlag = attacker.FlagButton();
    const Influence owner = target.nInfluence();
    // A city without an influence has nobody to defend it and falls with no defending flag.
    if (!owner) {
        winAtOnce(entry, attackFlag, QString());
        return;
    }
    const QString defenseFlag = owner.FlagButton();
    if (attacker.isInfluence2Player()) {
        // The owner's money decides whether there is a fight to ask about: at 0 or less the city
        // falls to the player without a question. No handler is passed for declining, so a refusal
        // changes nothing here.
        if (owner.Money() > 0) {
            GlobalConstant::addInformationWin(2, QStringLiteral("是否向") + target.Name() + QStringLiteral("发起攻击？"),
                                              false, QString(), [entry] { attackOfPlayer(entry); });
        } else {
            winAtOnce(entry, attackFlag, defenseFlag);
        }
        return;
    }
    if (owner.isInfluence2Player()) {
        // An attacker without money drops its attack on the player's city.
        if (attacker.Money() <= 0)
            return;
        const QList<Army> defenders = target.getCityArmy();
        // With no army in the city there is no defence to offer, so the question is skipped.
        if (defenders.isEmpty()) {
            winAtOnce(entry, attackFlag, defenseFlag);
            return;
        }
        // Gathered before the question and carried in its handler, so the list shows the armies as
        // they were when the attack arrived; defendWith checks the garrison again.
        const QVariantList commanders = getDefenceCommanders(defenders);
        GlobalConstant::addInformationWin(
            2,
            QStringLiteral("是否防御") + attacker.InfluenceName() + QStringLiteral("的") + from.Name()
                + QStringLiteral("对") + target.Name() + QStringLiteral("的攻击？"),
            false, QString(), [entry, commanders] { defenceOfPlayer(entry, commanders); },
            [entry, attackFlag, defenseFlag] { retreat(entry, attackFlag, defenseFlag); });
        return;
    }
    // Neither side is the player here. If the draw fails, the city stays with its owner.
    if (isAttackerLucky(int(attacker.getInfluenceHero().size()), int(owner.getInfluenceHero().size())))
        winAtOnce(entry, attackFlag, defenseFlag);
}

void ArrivedAttacks::winAtOnce(const QVariantMap &entry, const QString &attackFlag, const QString &defenseFlag)
{
    const City from = GlobalConstant::getCity(entry.value(K_FROM).toString());
    const City target = GlobalConstant::getCity(entry.value(K_TARGET).toString());
    if (!from || !target)
        return;
    // Rewards the attacking hero, if the entry names a known one: a draw of 0.5 adds 0.5 * 2 + 1 =
    // 2 credit.
    if (const Hero hero = GlobalConstant::getHero(entry.value(K_HERO).toString()))
        hero.setCredit(hero.Credit() + GlobalConstant::round(GameRandom::next() * 2 + 1));
    // Read before the city changes hands, because afterwards the target would name its new owner.
    // The former owner's terminal step runs only after the transfer, when the city no longer
    // counts as its own.
    const Influence former = target.nInfluence();
    showBattleResult(attackFlag, defenseFlag, target.Name());
    target.setInfluence(from.InfluenceID());
    if (former)
        former.setInfluenceTerminal();
}

void ArrivedAttacks::attackOfPlayer(const QVariantMap &entry)
{
    // Looked up again because the player's answer comes later than resolve's own checks.
    const City from = GlobalConstant::getCity(entry.value(K_FROM).toString());
    const City target = GlobalConstant::getCity(entry.value(K_TARGET).toString());
    if (!from || !target)
        return;
    const QString hero = entry.value(K_HERO).toString();
    const int mode = entry.value(K_MODE).toInt();
    // The player's side comes first in hero and city, and the last value tells whether the player
    // attacks. defendWith builds the same list with the sides swapped and false at the end, so the
    // two must change together.
    const QVariantList args = {hero, getEnemyLeader(target.InfluenceID()), mode, from.CityID(), target.CityID(), true};
    supplyThenBattle(from.CityID(), mode, hero, args);
}

void ArrivedAttacks::defenceOfPlayer(const QVariantMap &entry, const QVariantList &commanders)
{
    if (commanders.isEmpty()) {
        // No army of the city has a commander: a pick list without rows could never close,
        // so the influence's leader (or nobody) leads the defence.
        const Influence player = GlobalConstant::getInfluence(GlobalConstant::InfluenceID);
        const Hero leader = player ? player.Leader() : Hero();
        defendWith(entry, leader ? leader.HeroID() : QString());
        return;
    }
    // The pick list needs a container to live in; without one no battle is opened.
    if (!GlobalConstant::winContainer)
        return;
    new SelectItem2MapWin(GlobalConstant::winContainer, TEXT_SELECT_HERO, commanders,
                          [entry](const QVariantList &picked) {
                              // An empty pick opens no battle, and of several rows the first one
                              // counts.
                              if (picked.isEmpty())
                                  return;
                              defendWith(entry, picked.first().toMap().value(QStringLiteral("id")).toString());
                          },
                          false);
}

void ArrivedAttacks::defendWith(const QVariantMap &entry, const QString &commanderId)
{
    const City target = GlobalConstant::getCity(entry.value(K_TARGET).toString());
    // The garrison may have gone since the question was put; with no army left there is no battle.
    if (!target || target.getCityArmy().isEmpty())
        return;
    const int mode = entry.value(K_MODE).toInt();
    const QVariantList args = {commanderId, entry.value(K_HERO).toString(), mode, target.CityID(),
                               entry.value(K_FROM).toString(), false};
    supplyThenBattle(target.CityID(), mode, commanderId, args);
}

// The supply city is on the player's side: the starting city in an attack, the target in a
// defence. Both answers open the battle with the same arguments and differ only in whether the
// armies are supplied first. If no fitting army needs supply, the question is skipped.
void ArrivedAttacks::supplyThenBattle(const QString &supplyCityId, int mode, const QString &speakerId,
                                      const QVariantList &battleArgs)
{
    const City city = GlobalConstant::getCity(supplyCityId);
    const QList<Army> needy = getSupplyArmies(city.getCityArmy(), mode);
    if (needy.isEmpty()) {
        openBattle(battleArgs);
        return;
    }
    const QStringList ids = armyIds(needy);
    GlobalConstant::addInformationWin(
        2, TEXT_SUPPLY, false, speakerId,
        [ids, battleArgs] {
            for (const QString &id : ids) {
                const Army a = GlobalConstant::getArmy(id);
                // The army may have gone or been supplied before the answer came, so it is fetched
                // and tested again.
                if (a && a.isNeedSupply())
                    a.setAutoSupply();
            }
            // Opened after the loop, so the battle meets the armies as they are after supply.
            openBattle(battleArgs);
        },
        [battleArgs] { openBattle(battleArgs); });
}

void ArrivedAttacks::openBattle(const QVariantList &battleArgs)
{
    WindowRegistry::open(QStringLiteral("BattleActionWin"), battleArgs);
}

void ArrivedAttacks::retreat(const QVariantMap &entry, const QString &attackFlag, const QString &defenseFlag)
{
    const City from = GlobalConstant::getCity(entry.value(K_FROM).toString());
    const City target = GlobalConstant::getCity(entry.value(K_TARGET).toString());
    if (!from || !target)
        return;
    // Armies and refuges are collected before the transfer: getRefuges looks for cities of the
    // target's present owner, and after setInfluence that would be the attacker.
    const QList<Army> armies = target.getCityArmy();
    const QStringList refuges = getRefuges(target);
    for (const Army &a : armies) {
        if (!a.nArmyGroup())
            continue;
        // The army mode is the slot index, so an army of mode 1 goes to the second refuge. value()
        // answers an empty string for an index outside the list, and such an army is dismissed
        // just like one whose slot is empty.
        const QString refuge = refuges.value(a.ArmyMode());
        if (refuge.isEmpty())
            a.setArmyDismiss();
        else
            a.setPosition(refuge);
    }
    // As in winAtOnce, the former owner is read before the transfer and gets its terminal step
    // after it.
    const Influence former = target.nInfluence();
    showBattleResult(attackFlag, defenseFlag, target.Name());
    target.setInfluence(from.InfluenceID());
    if (former)
        former.setInfluenceTerminal();
}

void ArrivedAttacks::showBattleResult(const QString &attackFlag, const QString &defenseFlag, const QString &cityName)
{
    // Without a container the result is not shown, but the callers still hand over the city.
    if (GlobalConstant::winContainer)
        new ShowBattleResultWin(GlobalConstant::winContainer, attackFlag, defenseFlag, cityName);
}
