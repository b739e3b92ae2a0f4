#include "game/ai/WK_NeutralSoldierState.h"

#include "game/core/WK_Math.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

namespace game {
namespace {

/// A soldier that strays beyond the first distance turns back until it is within the second.
constexpr double distanceMaxToBase = 200;
constexpr double distanceMinToBase = 80;

} // namespace

void WK_NeutralSoldierState::update(int) {
    const auto base = char_.squad ? char_.squad->ownedBy.lock() : nullptr;
    const double distanceToBase = base ? WK_Math::distance(char_.position, base->position) : 0;
    const bool awayFromBase = distanceToBase > distanceMinToBase;

    if (base && (tooFarFromBase || distanceToBase > distanceMaxToBase)) {
        char_.clearTargets();
        char_.lastAttacker.reset();
        forceSeek(*base);
        tooFarFromBase = awayFromBase;
    } else if (char_.nearestTarget) {
        char_.lastAttacker.reset();
        fightTarget(true);
    } else if (isTaunting()) {
        char_.idle();
    } else if (!pickFight()) {
        if (awayFromBase)
            forceSeek(*base);
        else
            char_.idle();
    }
}

/// Whoever hit the soldier last comes first, for as long as it lives.
bool WK_NeutralSoldierState::pickFight() {
    char_.clearTargets();
    if (auto attacker = char_.lastAttacker.lock(); attacker && attacker->health > 0)
        take(std::move(attacker));
    else
        searchTarget();
    return char_.nearestTarget != nullptr;
}

void WK_NeutralSoldierState::searchTarget() {
    searchAsSoldier(Side::neutral, {Side::enemy, Side::player}, {Side::player, Side::neutral, Side::enemy});
}

} // namespace game
