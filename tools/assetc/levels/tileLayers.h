#pragma once

#include "assetc/levels/Level.h"
#include "assetc/tilesets/TileSheet.h"

#include <array>

namespace assetc {

/// The ground, what lies on it, the walls, and what hangs over the units' heads: for each, the tile number of
/// every cell row by row, 0 where it is empty.
using TileLayers = std::array<std::vector<int>, 4>;

/// Draws a level, adding the tiles that it needs to the sheet.
TileLayers layTiles(const Level& level, TileSheet& sheet);

} // namespace assetc
