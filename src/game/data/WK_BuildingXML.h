#pragma once

#include "game/data/Field.h"

namespace game {

/// The picture and footprint of a map object, found by the object's name in the level.
struct WK_BuildingXML {
    std::string name;
    std::string description;
    std::string buildingClipClass;
    int tileWidth = 0;
    int tileHeight = 0;

    Fields fields();
};

} // namespace game
