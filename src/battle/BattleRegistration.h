#pragma once

// Installs the battle's windows in the window registry: "BattleActionWin" with the
// arguments {playerHeroId, enemyHeroId, mode, playerCityId, enemyCityId, playerAttacks}.
class BattleRegistration
{
public:
    BattleRegistration() = delete;
    static void install();
};
