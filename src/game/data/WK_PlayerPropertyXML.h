#pragma once

#include "game/data/UpgradeTerms.h"

namespace game {

/// The one record of starting values, upgrades, races, difficulties and music.
struct WK_PlayerPropertyXML : UpgradeTerms {
    std::string name;
    int goldInitial = 0;
    int castleHealth = 100;
    /// The races in the order of their ids.
    ArrayList lockedRaces;
    /// Sound classes under the key "name". The game picks from them by position.
    ArrayList menuSounds;
    ArrayList battleSounds;
    ArrayList ambientSounds;
    /// The multipliers for easy, medium and hard, in that order.
    ArrayList difficulties;

    Fields fields();
};

} // namespace game
