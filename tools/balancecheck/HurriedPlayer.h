#pragma once

#include "BattleTable.h"

#include <QString>
#include <QVariantMap>

// The player a newcomer in a hurry is: it leads the scenario's own influence, starts no
// attack, raises nothing and leaves every setting as it ships (tax hand-over, automatic
// refill, army pay); it defends every city that is attacked (the first commander the pick
// list offers), accepts the resupply before each battle and lets every battle play itself
// (the automatic layout by range, then auto battle). What the game would ask on the map it
// answers here, in the order the map asks it; the battle itself is the game's, on a display
// without a stage.
class HurriedPlayer
{
public:
    explicit HurriedPlayer(const QString &influenceId);

    QString influenceId() const { return m_id; }
    // An arrived attack on a city of the player (the day loop has checked that it still
    // makes sense): the player's answer and, when it comes to one, the battle.
    void defend(const QVariantMap &entry);

    // Looks at the treasury (called once a tick) for the lowest figure of the running year.
    void observe();
    // A new year begins: the lowest treasury is counted afresh.
    void newYear();

    bool holdsCapital() const;
    int cities() const;
    double treasury() const;
    double cityTreasuries() const;
    int techLevel() const;
    double lowestTreasury() const { return m_lowest; }
    // Days of the running year on which the treasury stood at 0 or less.
    int emptyDays() const { return m_emptyDays; }
    void countDay();

    BattleTable battles;
    QStringList log; // one line per attack on the player: date, city, forces, outcome
    int citiesLostUndefended = 0; // taken without a battle (no army in them)
    int battlesWon = 0, battlesLost = 0;
    double resupplyPaid = 0;      // before the battles
    double resupplyAfter = 0;     // the automatic refill after them

private:
    QString m_id;
    QString m_capital;
    double m_lowest = 0;
    int m_emptyDays = 0;
};
