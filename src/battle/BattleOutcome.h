#pragma once

#include "BattleUnit.h"

#include <QList>
#include <QString>
#include <QVariantList>

// What a decided battle writes into the game: the losses, resupply, experience and position
// of the player's armies, the medal of the best one, hero credit, the payments for what
// survived, the owner change and the surrender of an influence left without cities, and the
// retreat out of a lost city. Plain rules over the running game's rows; the battle window
// and a battle decided without a window both use it.
class BattleOutcome
{
public:
    struct Input
    {
        QString playerCity;   // always the player's
        QString enemyCity;
        QString enemyLeader;  // "" without one
        bool playerAttacks = true;
        bool sea = false;
        QList<BattleUnitPtr> playerField; // arrAction2Player
        QList<BattleUnitPtr> playerAir;   // arrAirArmy2Player
        QList<BattleUnitPtr> enemyField;  // arrAction2Enermy
        // The player's units that stood on the field and are back in the reserve at the end:
        // written back and reported like the field, but they stay where they are stationed.
        QList<BattleUnitPtr> playerBack = {};
    };
    struct Report
    {
        QVariantList rows;   // one per army that fought: id, army_name, group_name, supply_money, supply_count, full, kill, exp, beat, medal
        QString medalArmy;   // "" when no medal was given
        QString medal;
        QString influence;   // the player's influence of the battle
    };

    BattleOutcome() = delete;

    // The retreat out of the player's lost city (before the result message): armies go to the
    // nearest refuge of their mode, or are dismissed; the dismissal text ("" when none).
    static QString retreat(const QString &cityId);
    // The result message (result 1 won, -1 lost), dismissal text appended.
    static QString resultText(const Input &in, int result, const QString &dismissed);
    // The write-back of the decided result with the owner change and surrender, in the
    // order of the result table. Nothing is saved until the next save.
    static Report apply(const Input &in, int result);
    // The after-battle summary shown to the player.
    static QString reportText(const Report &report);
};
