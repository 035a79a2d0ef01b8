#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Army;
class City;

// What the day loop does with an arrived attack (the order content of an "R2" order taken
// off the battle queue): it checks that the attack still makes sense, decides it at once
// when no battle is needed (a target without owner, a defender without money, a city
// without defenders, two computer influences), and when the player takes part asks the
// attack or defence question, the commander and resupply, then opens the battle window
// ("BattleActionWin" through the window registry). A capture decided here gives the leading
// hero 1 to 3 credit, shows the fallen-city notice, hands the city to the attacker and lets
// its former owner surrender when it was its last city.
//
// Every question goes through the message queue, the commander pick through the pick-list
// dialog, and every random draw through GameRandom. Answers look the cities, armies and
// heroes up again by ID.
class ArrivedAttacks
{
public:
    ArrivedAttacks() = delete;

    static const QString TEXT_SUPPLY;       // the resupply question
    static const QString TEXT_SELECT_HERO;  // title of the defence commander pick list

    // Resolves one battle queue entry (keys influence, from_city, target_city, hero, mode).
    static void resolve(const QVariantMap &entry);

    // The armies of a list that fit a battle of that mode (0 land: land and air armies;
    // 1 sea: navy and air armies) and lack men.
    static QList<Army> getSupplyArmies(const QList<Army> &armies, int mode);
    // The defending commanders of the armies, in list order, each hero once: pick items
    // {id: HeroID, name: FullName}.
    static QVariantList getDefenceCommanders(const QList<Army> &armies);
    // The hero of an influence with the highest Control (the first of equals); "" without one.
    static QString getEnemyLeader(const QString &influenceId);
    // The refuges of the armies of a city given up: the city IDs for army modes 0 (land),
    // 1 (navy) and 2 (air), "" where no city of the owner takes that mode. Neighbours by
    // traffic line first (fewest days first), then the nearest cities of the owner.
    static QStringList getRefuges(const City &city);
    // The computer-versus-computer rule: true when the attacker wins.
    static bool isAttackerLucky(int attackerHeroes, int defenderHeroes);

private:
    static void winAtOnce(const QVariantMap &entry, const QString &attackFlag, const QString &defenseFlag);
    static void attackOfPlayer(const QVariantMap &entry);
    static void defenceOfPlayer(const QVariantMap &entry, const QVariantList &commanders);
    static void defendWith(const QVariantMap &entry, const QString &commanderId);
    static void retreat(const QVariantMap &entry, const QString &attackFlag, const QString &defenseFlag);
    // Asks the resupply question when a fitting army lacks men, then opens the battle.
    static void supplyThenBattle(const QString &supplyCityId, int mode, const QString &speakerId,
                                 const QVariantList &battleArgs);
    static void openBattle(const QVariantList &battleArgs);
    static void showBattleResult(const QString &attackFlag, const QString &defenseFlag, const QString &cityName);
};
