#pragma once

#include "assetc/sprites/Atlas.h"

#include <map>

namespace assetc {

/// Writes the two atlases, each a picture with its frame list. What "sprites/seasonal" holds goes into the second.
void compileSprites(const Project& project, Outputs& outputs);
void drawSpriteSheets(const Project& project, const fs::path& folder, const std::string& prefix);
/// The first frame of each set whose name begins with `prefix`.
std::map<std::string, Frame> drawFirstFrames(const Project& project, const std::string& prefix);

} // namespace assetc
