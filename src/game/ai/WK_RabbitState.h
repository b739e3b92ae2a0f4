#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// A critter, which takes no part in the fight: the leader hops about between pauses, and the others follow it.
class WK_RabbitState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void rest(int elapsedTime);

    int delay = 0;
    int delayCounter = 0;
    bool randomDelay = false;
};

} // namespace game
