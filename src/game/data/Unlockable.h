#pragma once

#include "game/data/Field.h"

namespace game {

/// What squads, supports and passives share: a name, an icon and the conditions of their unlocking.
/// There is one record per name, shared by every list, and its three flags are the player's saved progress.
struct Unlockable {
    std::string name;
    std::string description;
    AssetClass iconClass;
    /// The name of a record of the same kind that must be unlocked first.
    std::string requirement;
    ArrayList requirementRegion;

    int locked = 0;
    int newItem = 0;
    /// Set once the required region is completed and the "Available" banner has been shown.
    bool requirementRegionAchieved = false;

    /// The region that a player of this race must complete first; empty when there is none.
    std::string requiredRegion(std::string_view raceName) const;

    Fields fields();
};

} // namespace game
