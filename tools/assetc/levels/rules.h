#pragma once

#include "assetc/levels/Level.h"

namespace assetc {

/// Gives each car without a `wayPoint` one that leads onto free ground.
void chooseWayPoints(Level& level);

/// Fails at the first rule that the level breaks; the game would stick in such a level.
void checkRules(const Level& level);

} // namespace assetc
