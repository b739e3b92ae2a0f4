#pragma once

#include "game/data/Field.h"

namespace game {

/// A continent. The game plays on a working copy, which carries the player's progress.
struct WK_WorldMapXML {
    std::string name;
    AssetClass mapClass;
    /// The regions in unlock order, each named under the key "name".
    ArrayList regions;
    int alwaysVisible = 0;
    /// The id of the race whose campaign the map belongs to.
    int campaign = 0;

    bool locked = true;
    int newItem = 0;
    /// Whether every region of the map has been won.
    bool destroyed = false;

    Fields fields();
};

} // namespace game
