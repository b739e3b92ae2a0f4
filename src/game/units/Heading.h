#pragma once

namespace game {

/// The way a unit's picture faces. East is the mirrored west.
enum class Heading { north, south, west, east };

} // namespace game
