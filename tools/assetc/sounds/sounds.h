#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Compiles the tunes in music/ and the recipes in sfx/ into sounds/CLASS.ogg. Rendering is slow, so
/// it runs on every core and skips a sound whose source has not changed.
void compileSounds(const Project& project, Outputs& outputs);

} // namespace assetc
