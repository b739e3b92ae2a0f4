#pragma once

#include "game/core/aliases.h"

namespace game {

/// Splatters, stamped into the level's background picture for the rest of the level.
class WK_Blood {
public:
    /// `point` is the splatter's top-left corner, in level pixels.
    static void stamp(Point point);
    /// Ends the level's use of its splatter picture.
    static void dispose();
};

} // namespace game
