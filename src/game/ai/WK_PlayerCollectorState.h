#pragma once

#include "game/ai/WK_State.h"
#include "game/effects/WK_CoinMagnet.h"

namespace game {

/// A unit of the player's that walks from coin to coin and picks up those it comes near.
class WK_PlayerCollectorState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void checkInsideChar();
    bool offer(WK_CoinMagnet::Coin& coin);
    void offerChosenCoin();
    void forgetCoin();
    bool searchCoins();

    std::shared_ptr<WK_CoinMagnet::Coin> coinObject;
    std::vector<std::shared_ptr<WK_CoinMagnet::Coin>> sweep_;
};

} // namespace game
