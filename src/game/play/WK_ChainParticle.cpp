/*
 * Shuffles a chain's units once, at construction, by moving them over one at a time from random
 * places, then takes one whenever no target is set.
 */
#include "game/play/WK_ChainParticle.h"

#include "game/core/chance.h"

namespace game {

WK_ChainParticle::WK_ChainParticle(Units targets) {
    while (!targets.empty()) {
        const auto drawn = targets.begin() + randomIndex(targets.size(), 1000);
        listOfTargets.push_back(*drawn);
        targets.erase(drawn);
    }
}

void WK_ChainParticle::update() {
    if (target || listOfTargets.empty())
        return;
    target = listOfTargets.back();
    listOfTargets.pop_back();
}

} // namespace game
