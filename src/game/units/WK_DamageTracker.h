#pragma once

#include "game/core/enums.h"

namespace game {

/// The damage that an entity has been dealt since its last step, which applies it in one piece.
struct WK_DamageTracker {
    /// A negative amount heals.
    int value = 0;
    /// The side of whoever added to it last.
    Side by = Side::player;
};

} // namespace game
