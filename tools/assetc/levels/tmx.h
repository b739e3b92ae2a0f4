#pragma once

#include "assetc/levels/tileLayers.h"

namespace assetc {

/// A layer's tile ids as the text of its `data` element: zlib, then base64.
std::string layerData(const std::vector<int>& gids);

/// The level as a TMX tile map, which the game reads and Tiled opens.
std::string tmxText(const Level& level, const TileLayers& layers);

} // namespace assetc
