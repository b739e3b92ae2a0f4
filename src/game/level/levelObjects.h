#pragma once

#include <vector>

namespace game {

struct LevelObject;

/// Puts a level's objects on the map as buildings and towers: the player's first, then the humans', then the neutral
/// ones. An object of any other type is left out.
void buildLevelObjects(const std::vector<LevelObject>& objects);

} // namespace game
