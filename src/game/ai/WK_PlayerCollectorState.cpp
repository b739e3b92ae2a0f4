/*
 * Picks up coins near the unit and walks it to the nearest one it can stand on. Each frame first
 * offers the unit to all the coins on the level, then moves it or chooses a new goal. `coinObject`
 * is the coin being walked to, shared with its drop, so it can outlive the pickup and has to be
 * checked for a missing clip.
 */
#include "game/ai/WK_PlayerCollectorState.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/level/TileMap.h"
#include "game/units/WK_Character.h"
#include "platform/display/Strip.h"

#include <limits>

namespace game {
namespace {

constexpr int browsingRange = 3;

} // namespace

void WK_PlayerCollectorState::update(int) {
    if (coinObject && !coinObject->clip)
        forgetCoin();
    checkInsideChar();

    if (char_.targetedPosition) {
        walkUnlessTargetHeld();
        // The sweep ran before this step, so the chosen coin is offered again from the unit's new
        // position.
        offerChosenCoin();
    } else if (!char_.arrivedAtNextTile) {
        moveToNextTile();
        offerChosenCoin();
    } else if (isTaunting()) {
        char_.idle();
    } else {
        char_.clearTargets();
        if (!searchCoins())
            strollOrIdle(browsingRange);
    }
}

/// A coin that is picked up leaves its drop, and an emptied drop the list, so the sweep walks a copy.
void WK_PlayerCollectorState::checkInsideChar() {
    for (const auto& drop : WK_CoinMagnet::coins)
        sweep_.insert(sweep_.end(), drop->objects.begin(), drop->objects.end());
    for (const auto& coin : sweep_)
        offer(*coin);
    // Emptying the copy lets go of collected coins, while the vector keeps its storage for the
    // next frame.
    sweep_.clear();
}

bool WK_PlayerCollectorState::offer(WK_CoinMagnet::Coin& coin) {
    const auto drop = coin.parent.lock();
    // Holding the locked drop keeps it alive during the call, even when its last coin goes and the
    // list drops it.
    return coin.clip && drop && drop->checkInsideChar(coin, world().elapsedTime, char_);
}

void WK_PlayerCollectorState::offerChosenCoin() {
    if (coinObject && offer(*coinObject))
        forgetCoin();
}

void WK_PlayerCollectorState::forgetCoin() {
    coinObject.reset();
    char_.clearTargets();
}

bool WK_PlayerCollectorState::searchCoins() {
    coinObject.reset();
    double best = std::numeric_limits<double>::infinity();
    const int tileSize = world().tileSize;
    for (const auto& drop : WK_CoinMagnet::coins) {
        for (const auto& coin : drop->objects) {
            const Point place = coin->clip->position();
            const double distance = WK_Math::distance(char_.position, place);
            // Distance is measured in a straight line, not along a route, and a tie keeps the coin
            // found earlier.
            if (distance < best && map().isWalkable(toInt(place.x / tileSize), toInt(place.y / tileSize))) {
                best = distance;
                coinObject = coin;
            }
        }
    }
    if (!coinObject)
        return false;
    char_.moveTo(coinObject->clip->position());
    char_.targetedPosition = coinObject->clip->position();
    return true;
}

} // namespace game
