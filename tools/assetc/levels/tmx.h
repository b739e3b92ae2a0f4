#pragma once

#include "assetc/levels/tileLayers.h"

namespace assetc {

/// The level as a TMX tile map, which the game reads and Tiled opens.
std::string tmxText(const Level& level, const TileLayers& layers);

} // namespace assetc
