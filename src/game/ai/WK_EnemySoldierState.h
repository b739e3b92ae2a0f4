#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// An armed human: it strolls, and fights the zombies it sees until it is so badly hurt that it flees for good.
class WK_EnemySoldierState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
    bool loseHeart();
    void followMoveOrder();
    void keepWatch(int elapsedTime);
};

} // namespace game
