/*
 * Turns a unit's goals into routes and steps. `findPathToGoal` spends the budget that all units
 * share, while `findRandomTile` goes straight to `routeTo`; both use the one shared `AStar`. A
 * route found is stored in the unit, and `moveToNextTile` has to be called every frame to walk it
 * until `endRoute` marks the arrival. The seeking methods build on this: they first get off bad
 * ground, then step straight or follow a route, with `savedTile` recording what the last route was
 * asked for.
 */
#include "game/ai/WK_State.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/data/WK_SpellXML.h"
#include "game/level/AStar.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

#include <array>

namespace game {
namespace {

/// A request counts 1 and its search 1 more, which allows 16 searches a frame.
constexpr int pathBudget = 30;
constexpr int longestPause = 2000;
constexpr int corneredRange = 5;
constexpr IntPoint noTile{-1, -1};

int sign(int value) {
    return (value > 0) - (value < 0);
}

/// The five neighbours that do not lead toward a threat in the direction (sx, sy).
std::array<IntPoint, 5> waysOut(int sx, int sy) {
    if (sx == 0)
        return {{{0, -sy}, {-1, -sy}, {1, -sy}, {1, 0}, {-1, 0}}};
    if (sy == 0)
        return {{{-sx, 0}, {-sx, -1}, {-sx, 1}, {0, 1}, {0, -1}}};
    // A threat toward (1, 1) leaves (-1, -1), (0, -1), (-1, 0), (1, -1) and (-1, 1). Left out are
    // (1, 1), (1, 0) and (0, 1), which close in on it.
    return {{{-sx, -sy}, {0, -sy}, {-sx, 0}, {sx, -sy}, {-sx, sy}}};
}

} // namespace

std::unique_ptr<AStar> WK_State::aStar;

void WK_State::destroyAStar() {
    aStar.reset();
}

const TileMap& WK_State::map() {
    return *world().map;
}

bool WK_State::findPathToGoal() {
    if (numOfAStarCounter > pathBudget)
        return false;
    // A request with a tile out of bounds still costs 1, though no search is made.
    ++numOfAStarCounter;
    if (map().outOfBoundsCheck(char_.currentTile) || map().outOfBoundsCheck(char_.goalTile))
        return false;
    ++numOfAStarCounter;
    return routeTo(char_.goalTile, true);
}

bool WK_State::routeTo(IntPoint goal, bool withCost) {
    // The first search builds the object from the map and later ones only change its ends, so a
    // new level needs `destroyAStar` first.
    if (aStar) {
        aStar->setStart(char_.currentTile);
        aStar->setGoal(goal);
    } else {
        aStar = std::make_unique<AStar>(map(), char_.currentTile, goal);
    }
    if (!aStar->solve(char_.walkSolution, withCost))
        return false;
    findPath();
    return true;
}

void WK_State::findPath() {
    // The route is walked from the back: five tiles are taken from index 4 down to 0. It must hold
    // at least one tile, since `aimAtNextTile` indexes it at once.
    char_.walkSolutionCounter = static_cast<int>(char_.walkSolution.size()) - 1;
    aimAtNextTile();
}

void WK_State::aimAtNextTile() {
    char_.arrivedAtNextTile = false;
    char_.nextTile = char_.walkSolution[char_.walkSolutionCounter];
    char_.nextTilePosition = world().mapToScreen(*char_.nextTile);
}

void WK_State::moveToNextTile() {
    if (char_.arrivedAtNextTile || !char_.nextTile)
        return;
    // On the goal tile the unit heads for the exact point ordered, not for the tile's own
    // position.
    const bool nearlyThere = char_.targetedPosition && char_.currentTile == char_.goalTile;
    const Point aim = nearlyThere ? *char_.targetedPosition : char_.nextTilePosition;
    if (char_.stepLength() < WK_Math::distance(char_.position, aim)) {
        char_.direction = char_.getDirection(aim);
        char_.moveForward();
        return;
    }
    // A full step would reach or pass the aim, so the unit is set exactly on it and then turned to
    // the next tile.
    char_.position = aim;
    if (--char_.walkSolutionCounter >= 0)
        aimAtNextTile();
    else
        endRoute();
}

void WK_State::endRoute() {
    char_.arrivedAtNextTile = true;
    char_.nextTile.reset();
    if (char_.targetedPosition) {
        // The way point has to be compared before the order is cleared below.
        if (char_.isSquadLeader && char_.wayPoint == char_.targetedPosition)
            char_.sampeWayPoint = true;
        char_.targetedPosition.reset();
        char_.aggresive = true;
    }
    char_.moving = false;
    if (char_.isSquadLeader && char_.interaction == Interaction::retreat)
        char_.stop();
}

/// The length of each pause is drawn at the end of the one before, so the first ends at once.
bool WK_State::waitForIdle(int elapsedTime) {
    if (ableToRandom)
        return true;
    char_.idle();
    if (!hasWaited(idleCounter, idleMaxCounter, elapsedTime))
        return false;
    idleMaxCounter = randomIndex(longestPause, 100000);
    ableToRandom = true;
    return true;
}

IntPoint WK_State::drawTile(int range) const {
    if (range == 0)
        return map().randomTile();
    // A range of 6 draws 0 to 5 for each axis and then a random sign, so the tile lies up to 5
    // away either way.
    IntPoint offset{randomIndex(range, 1000), randomIndex(range, 1000)};
    if (randomIndex(2, 10) != 0)
        offset.x = -offset.x;
    if (randomIndex(2, 10) != 0)
        offset.y = -offset.y;
    return char_.currentTile + offset;
}

bool WK_State::findRandomTile(int range, bool withCost) {
    const IntPoint tile = drawTile(range);
    const bool suitable = withCost ? map().isGoodGround(tile) : map().isWalkable(tile);
    return suitable && !map().outOfBoundsCheck(char_.currentTile) && routeTo(tile, withCost);
}

bool WK_State::strollOrIdle(int range) {
    const bool walking = findRandomTile(range, true);
    if (!walking)
        char_.idle();
    return walking;
}

void WK_State::strollWithPauses(int elapsedTime) {
    // Only a walk that really starts clears the flag, so a failed draw is tried again in the next
    // frame without a pause.
    if (waitForIdle(elapsedTime) && char_.arrivedAtNextTile && strollOrIdle())
        ableToRandom = false;
}

void WK_State::flee() {
    const IntPoint here = char_.currentTile;
    // The caller must make sure that a target is held.
    const IntPoint threat = char_.nearestTarget->currentTile;
    std::array<IntPoint, 5> open;
    std::size_t count = 0;
    for (const IntPoint way : waysOut(sign(threat.x - here.x), sign(threat.y - here.y)))
        if (map().isWalkable(here + way))
            open[count++] = here + way;

    if (count == 0) {
        // Cornered, the unit takes its chance on a tile nearby, even one toward the threat. This
        // try does not count against the path budget.
        findRandomTile(corneredRange, true);
        return;
    }
    char_.goalTile = open[randomIndex(count, 100)];
    findPathToGoal();
}

void WK_State::seekEvenWhileBlocked(const std::shared_ptr<WK_Building>& target) {
    if (leaveBadGround())
        return;
    // A building 80 wide counts as near at 150 but not at 160. Near and with a clear road, the
    // unit steps straight in; farther off, a member still goes straight while its leader follows a
    // route.
    const bool near = WK_Math::distance(char_.position, target->position) < 2 * target->width;
    if (near && !roadIsBlocked(*target, true)) {
        char_.arrivedAtNextTile = true;
        stepToward(target->position);
    } else if (!char_.isSquadLeader) {
        stepToward(target->position);
    } else {
        // The squad is asked for a route once per building, until something resets the saved tile.
        if (char_.savedTile != target->outPoint) {
            char_.squad->findWayToTarget(target);
            char_.savedTile = target->outPoint;
        }
        moveToNextTile();
    }
}

void WK_State::forceSeek(const WK_Entity& target) {
    if (&target == &char_ || leaveBadGround())
        return;
    if (roadIsBlocked(target))
        chaseByRoute(target);
    else
        stepToward(target.position);
}

void WK_State::forceSeekToLeader(const WK_Character& leader) {
    if (!leaveBadGround())
        chaseByRoute(leader);
}

bool WK_State::leaveBadGround() {
    if (map().isGoodGround(char_.currentTile))
        return false;
    char_.goToNeighbourTile();
    return true;
}

void WK_State::stepToward(Point point) {
    const double distance = WK_Math::distance(char_.position, point);
    char_.direction = char_.getDirection(point);
    // With 3 left to go and a step of 5, the unit is given 3, so it does not run past the point.
    char_.moveForward(distance < char_.stepLength() ? distance : 0);
    forgetSavedTile();
}

/// A route is asked for once for each tile that the target stands on, whether or not it is granted.
void WK_State::chaseByRoute(const WK_Entity& target) {
    if (char_.savedTile != target.currentTile) {
        char_.findWayToTarget(target);
        char_.savedTile = target.currentTile;
    }
    moveToNextTile();
}

void WK_State::walkToLure() {
    if (char_.attractiveTarget->usingClip)
        char_.moveTo(char_.attractiveTarget->pointNearLure());
}

void WK_State::forgetSavedTile() {
    // No tile on the map matches this value, so the next chase has to ask for a new route.
    char_.savedTile = noTile;
}

} // namespace game
