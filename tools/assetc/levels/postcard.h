#pragma once

#include "assetc/levels/Level.h"

namespace assetc {

/// The part of a level's picture, in pixels, that stands for the city. It is centred on the cell that the level
/// names, or else on its landmark: the largest object among those that the fewest levels have.
Area postcardArea(const Level& level, const std::vector<Level>& allLevels);

} // namespace assetc
