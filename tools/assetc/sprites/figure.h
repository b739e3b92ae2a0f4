#pragma once

#include "assetc/sprites/Atlas.h"
#include "assetc/sprites/Cast.h"

namespace assetc {

/// The full size of every character frame, and the row of it on which the feet stand. The game raises the
/// north strip by 0.9 of the full height and the others by 1.1 of the first south frame's trimmed height;
/// these numbers make both come to `groundRow`.
constexpr int figureWidth = 64;
constexpr int figureHeight = 49;
constexpr int groundRow = 44;
constexpr int firstSouthHeight = 40;

/// The south, west and north strips of a character, named with "_S", "_W" and "_N".
std::array<FrameSet, 3> drawStrips(const Cast& cast, const Character& character);

} // namespace assetc
