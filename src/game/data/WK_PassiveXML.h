#pragma once

#include "game/data/Unlockable.h"

namespace game {

/// A passive bonus. The player gets the largest value of each kind among the passives in force, never the sum.
/// The reals are fractions.
struct WK_PassiveXML : Unlockable {
    int food = 0;
    int gold = 0;
    int goldRegen = 0;
    double speed = unsetNumber;
    double attackSpeed = unsetNumber;
    double damage = unsetNumber;
    double spellDamage = unsetNumber;
    double spellDelay = unsetNumber;
    double spellCostReduced = unsetNumber;
    double unitCostReduced = unsetNumber;
    double defense = unsetNumber;
    double castleHealth = unsetNumber;
    double unitHealth = unsetNumber;
    double exp = unsetNumber;
    double towerDamage = unsetNumber;
    double towerAttackSpeed = unsetNumber;
    int unlockPrice = 0;

    Fields fields();
};

} // namespace game
