#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Writes the two atlases, each a picture with its frame list. What "sprites/seasonal" holds goes into the second.
void compileSprites(const Project& project, Outputs& outputs);
void drawSpriteSheets(const Project& project, const fs::path& folder, const std::string& prefix);

} // namespace assetc
