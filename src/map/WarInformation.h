#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class Army;

// The rules of the attack planning windows, without a screen: the forces of the attacking
// influence counted by kind (in the attacking city, and in its other cities joined to the
// target, with their shortest distance in days), the bomber and fighter marks, the
// commanders on offer and the attack order ("R2") that a confirm adds.
//
// Only armies of the attacking influence (through their group) count: enemy armies left in
// a city the player took never join the player's attack.
class WarInformation
{
public:
    enum Mode { LAND = 0, SEA = 1 };
    enum class Result { Added, NoHero, NoRoute, NoCity, Failed };

    // The fixed differences of the land and the sea window.
    struct Kind
    {
        int mode;            // the order's mode, 0 land, 1 sea
        int armyMode;        // the counted groups' ArmyMode
        int routeMode;       // the route kind, 1 land lines, 2 sea lines
        QString battleType;  // "陆战" / "海战"
        QString skin;        // "swfs/win/landwarinfo" / "swfs/win/navywarinfo"
        QStringList attackCounters;
        QStringList reinforceCounters;
    };
    static const Kind &kindOf(int mode);

    WarInformation(const QString &attackCityId, const QString &targetCityId, int mode);

    const Kind &kind() const { return *m_kind; }
    QString nAttack;
    QString nTarget;
    QVariantList arrPath;  // the routes, asked once; the first is the one used
    QVariantList arrHero;  // commanders on offer {name, id}, highest Control first
    QString nHero;         // the chosen commander's HeroID, "" for none

    // Counters in the order of kind().attackCounters / reinforceCounters.
    QList<int> attackCounts;
    QList<int> reinforceCounts;
    int reinforceDays = 0;
    int bombers = 0;
    int fighters = 0;

    // Counts the forces and lists the commanders again; the first commander is chosen.
    void refresh();
    // The counter an army is counted in (index into the counters), -1 for none.
    int counterOf(const Army &army) const;
    // Chooses a commander of the list; false (nothing changes) for another hero.
    bool setHero(const QString &heroId);
    // The attack order record (Style, Days, Content, ExtraContent) of the first route.
    QVariantMap getAttackOrder() const;
    // Adds the attack order and its map model; the new order's ID in actionId.
    Result addAttackOrder(QString *actionId = nullptr) const;

    static const QString TEXT_NO_HERO;    // "请选择主帅。"
    static const QString TEXT_NO_ROUTE;   // "两地道路不通或路程太远。"
    static const QString TEXT_DEPARTED;   // "军队马上出发。"
    static const QString TEXT_FAILED;     // the order could not be stored

private:
    const Kind *m_kind;
};
