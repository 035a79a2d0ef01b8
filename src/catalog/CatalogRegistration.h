#pragma once

// Installs the hero card, the catalogues and the edit tools in the window registry. The
// arguments after the container, in this order (callbacks as std::function<void()>):
//   "HeroDetailsWin":       hero IDs (QStringList, or a list of IDs), influence ID, start position
//   "ShowHeroSkillWin":     skill ID to preselect
//   "GetHeroSkillWin":      hero ID, callback
//   "SetHeroOfficalWin":    influence ID, hero ID, callback
//   "Show{Land,Navy,Air}ArmyStyleWin": style ID to preselect
//   "Get{Land,Navy,Air}ArmyStyleWin":  influence ID, callback
//   "EditMoneyWin":         influence ID, callback
// Call once at start-up.
class CatalogRegistration
{
public:
    CatalogRegistration() = delete;
    static void install();
};
