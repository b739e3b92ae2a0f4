#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Writes each level with its wide variant and its postcard, and the tilesets' pictures, which hold the tiles that
/// the levels need.
void compileLevels(const Project& project, Outputs& outputs);

/// Draws each level as the player sees it, with its cars, and a dot on each spawn point. The prefix may also be the key
/// of a tileset.
void drawLevelSheets(const Project& project, const fs::path& folder, const std::string& prefix);
void drawTilesetSheets(const Project& project, const fs::path& folder, const std::string& prefix);

} // namespace assetc
