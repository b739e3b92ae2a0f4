#pragma once

#include "game/data/Field.h"

namespace game {

/// An achievement. It is tested by the first condition that it sets, and the game plays on a working copy.
struct WK_AchievementXML {
    std::string name;
    std::string description;
    AssetClass clip;
    int price = 0;
    std::string priceCostume;

    std::string killUnit;
    int killTotalUnit = 0;
    std::string destroyTown;
    int destroyTotalTown = 0;
    std::string summonSquad;
    int summonTotalSquad = 0;
    std::string useSpell;
    int useTotalSpell = 0;
    int lostTotalUnit = 0;
    int captureTotalBuilding = 0;
    int collectTotalGold = 0;
    /// Only described in the list; nothing counts shields.
    int collectTotalShield = 0;
    int playTotalMinutes = 0;
    int infectedTotalUnit = 0;
    int invadedTotalTown = 0;
    int destroyTotalTown2 = 0;
    /// Achievements that must be held as well as `destroyTotalTown2`.
    int getAchievements = 0;
    int completeTown = 0;
    int totalUpgrades = 0;
    std::string completeTownName;
    int bestEndlessWave = 0;

    int newItem = 0;
    bool achieved = false;

    Fields fields();
};

} // namespace game
