#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Needs the compiled images, from which clips take pixel art.
void compileClips(const Project& project, Outputs& outputs);
/// Draws the frames of the classes that begin with `prefix`, or lie in the folder of that name, at twice
/// their size and with their sample texts.
void drawClipSheets(const Project& project, const fs::path& folder, const std::string& prefix);

} // namespace assetc
