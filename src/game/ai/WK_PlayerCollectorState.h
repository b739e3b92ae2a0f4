#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// A unit of the player's that walks from coin to coin and picks up those it comes near.
class WK_PlayerCollectorState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void checkInsideChar();
    void offerChosenCoin();
    void forgetCoin();
    bool searchCoins();
};

} // namespace game
