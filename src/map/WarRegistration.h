#pragma once

// Installs the map's attack planning windows and notices in the window registry:
// "LandWarInformationWin" / "NavyWarInformationWin" {attackCityId, targetCityId},
// "ShowBattleResultWin" {attackerFlag, defenderFlag, cityName},
// "ShowSurrenderWin" {influenceName, flagPath}, "ShowMoney2ArmyWin" {report}.
class WarRegistration
{
public:
    WarRegistration() = delete;
    static void install();
};
