#pragma once

namespace game {

/// The human side's record for one level. The level builder fills it from the level and the difficulty.
class WK_StatusEnemy {
public:
    int gold = 0;
    int initialGold = 1000;
    int goldRegen = 1;
    int level = 1;
    double goldMultiplier = 0;
    double foodMultiplier = 0;
    double expMultiplier = 0;
    double damageMultiplier = 0;
    double healthMultiplier = 0;
};

} // namespace game
