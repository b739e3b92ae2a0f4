/*
 * Works out the player's passive bonuses and the figures that grow with level. Bonuses of one kind
 * do not add up: the largest among the unlocked passives wins. The level formulas count from level
 * 1, where the growth term drops out and the base value remains. Their results are cut toward zero
 * by toInt, not rounded.
 */
#include "game/core/WK_World.h"

#include "game/core/numbers.h"
#include "game/data/WK_PassiveXML.h"
#include "game/data/WK_SquadXML.h"
#include "game/profile/WK_Status.h"

namespace game {
namespace {

/// A value that the table leaves out is NaN, which is never greater.
template <class Number>
void keepLarger(Number& bonus, Number value) {
    if (value > bonus)
        bonus = value;
}

// Each bonus is compared on its own, so one passive may supply the damage and another the speed.
// Damage values of 5 and 3 leave 5, in either order.
void takeBonuses(Bonuses& bonuses, const WK_PassiveXML& passive) {
    keepLarger(bonuses.bonusFood, passive.food);
    keepLarger(bonuses.bonusGold, passive.gold);
    keepLarger(bonuses.bonusGoldRegen, passive.goldRegen);
    keepLarger(bonuses.bonusSpeed, passive.speed);
    keepLarger(bonuses.bonusAttackSpeed, passive.attackSpeed);
    keepLarger(bonuses.bonusDamage, passive.damage);
    keepLarger(bonuses.bonusSpellCostReducer, passive.spellCostReduced);
    keepLarger(bonuses.bonusUnitCostReducer, passive.unitCostReduced);
    keepLarger(bonuses.bonusDefense, passive.defense);
    keepLarger(bonuses.bonusExp, passive.exp);
    keepLarger(bonuses.bonusCastleHealth, passive.castleHealth);
    keepLarger(bonuses.bonusTowerDamage, passive.towerDamage);
    keepLarger(bonuses.bonusTowerAttackSpeed, passive.towerAttackSpeed);
    keepLarger(bonuses.bonusSpellDamage, passive.spellDamage);
    keepLarger(bonuses.bonusSpellDelay, passive.spellDelay);
    keepLarger(bonuses.bonusUnitHealth, passive.unitHealth);
}

} // namespace

// takeBonuses can only raise a value, so the reset must come first, or a bonus from an earlier run
// would stay. calculateBonus comes last because it needs the final values. playerStatus must be
// set.
void WK_World::calculatePassive() {
    playerStatus->resetBonus();
    for (const auto& passive : playerPassive)
        if (!passive->locked)
            takeBonuses(*playerStatus, *passive);
    playerStatus->calculateBonus();
}

// The enum's value is the row number, so the two orders must agree. Gives null when the table has
// no such row; otherwise the pointer leads into the table itself.
const DifficultyRow* WK_World::difficultyRow() {
    const auto position = static_cast<std::size_t>(difficulty);
    return position < difficulties.size() ? &difficulties[position] : nullptr;
}

// Grows by a constant ratio: with expInitial 100 and expMultiplier 1.5, level 3 gives 1.5 x 1.5 x
// 100 = 225.
int WK_World::getNextExp(const WK_SquadXML& squadXML, int level) {
    return toInt(std::pow(squadXML.expMultiplier, level - 1) * squadXML.expInitial);
}

// Grows by equal steps and keeps two decimals: value 1.5, multiplier 0.15 and level 2 make 1.725,
// which is cut to 1.72.
double WK_World::getSpellValue(double value, double multiplier, int level) {
    return toInt((value + value * multiplier * (level - 1)) * 100) / 100.0;
}

int WK_World::getDelay(double value, double multiplier, int level) {
    return toInt(value + (level - 1) * multiplier * value);
}

} // namespace game
