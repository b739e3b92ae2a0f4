#pragma once

namespace game {

/// What a unit is seen doing. The AI states read it.
enum class WK_AnimationState { ATTACK, WALK, PANIC, IDLE, TAUNT };

} // namespace game
