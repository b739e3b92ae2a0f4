#pragma once

#include "game/data/Unlockable.h"

namespace game {

/// A squad that the player drops or the humans spawn.
struct WK_SquadXML : Unlockable {
    std::string specialDescription;
    std::string race;
    int expInitial = 60;
    double expMultiplier = 5;
    /// The loader sets it to the number of `levels`.
    int maxLevel = 2;
    int price = 0;
    int upgradePrice = 0;
    int isHero = 0;
    /// A human squad's tier in the endless waves, 0 to 5.
    int difficulty = 0;
    /// The members, each named under the key "char". The first leads.
    ArrayList chars;
    /// "summonDelay" and "goldUsed" for each level.
    ArrayList levels;

    /// Whether the squad has been dropped in the current level.
    bool summoned = false;

    Fields fields();
};

} // namespace game
