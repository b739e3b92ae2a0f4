#pragma once

#include "game/level/WK_Building.h"

namespace game {

/// A building that can shoot at a unit, and pays gold when it is destroyed. Its behaviour picks the target and tells
/// it when to fire.
class WK_Tower : public WK_Building {
public:
    using WK_Building::WK_Building;

    void update(int elapsedTime) override;
    void destroy() override;

    /// Fires at `nearestTarget` once the delay since the last shot has passed.
    void attack();

    int attackRange = 0;
    int attackDelay = 0;
    std::string bulletName;
    int damage = 0;
    int goldGained = 0;
    /// Where shots start, from the tower's position.
    int xOffset = 0;
    int yOffset = 0;
    std::shared_ptr<WK_Character> nearestTarget;

private:
    void checkDied() override;
    void createBullet();
    void payGold();

    int attackCounter = 0;
    bool ableToAttack = true;
};

} // namespace game
