#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// An unarmed unit of the player's: it wanders without rest and flees from humans.
class WK_PlayerCivilianState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
    bool hasReasonToStayBehind() const override;
};

} // namespace game
