#pragma once

#include "game/ai/WK_PlayerCivilianState.h"

namespace game {

/// An unarmed neutral unit: it behaves like the player's, but flees from zombies as well as from humans.
class WK_NeutralCivilianState : public WK_PlayerCivilianState {
public:
    using WK_PlayerCivilianState::WK_PlayerCivilianState;

private:
    void searchTarget() override;
};

} // namespace game
