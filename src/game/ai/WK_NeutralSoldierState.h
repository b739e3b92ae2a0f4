#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// An armed neutral unit: it fights zombies and humans alike, on a leash that ties it to its home building.
class WK_NeutralSoldierState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
    bool pickFight();

    bool tooFarFromBase = false;
};

} // namespace game
