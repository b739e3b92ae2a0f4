#pragma once

#include "game/ai/WK_State.h"

namespace game {

/// An armed zombie: it roams, hunts the humans around it and wrecks cars, and forgets its targets every second.
class WK_PlayerSoldierState : public WK_State {
public:
    using WK_State::WK_State;

    void update(int elapsedTime) override;

private:
    void searchTarget() override;
    void searchBuilding(const std::vector<std::shared_ptr<WK_Building>>& list);
    void clearTargetEvery(int period, int elapsedTime);
    void followMoveOrder();
    void fightBuilding();
    void lookForPrey();

    int timeCounter = 0;
};

} // namespace game
