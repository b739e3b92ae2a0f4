/*
 * Looks for player units first and then for enemy units.
 */
#include "game/ai/WK_NeutralCivilianState.h"

namespace game {

void WK_NeutralCivilianState::searchTarget() {
    searchEnemy(Side::player);
    searchEnemy(Side::enemy);
}

} // namespace game
