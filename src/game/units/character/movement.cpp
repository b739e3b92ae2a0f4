/*
 * Turns goals and orders into movement. `moveTo` and `findWayToTarget` choose a goal tile and ask
 * the AI state for a path, while `moveForward` takes the single step along `direction`. Headings
 * and walk, idle and panic animations follow from that. `stop`, `retreat` and `charge` act on the
 * whole squad, so they need one to be set.
 */
#include "game/units/WK_Character.h"

#include "game/ai/WK_State.h"
#include "game/core/WK_World.h"
#include "game/effects/WK_ChatBalloonNative.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Squad.h"

namespace game {

namespace {

/// One tile's length from the centre of `tile`, in the direction from `from` to `to`.
Point stepFromTile(IntPoint tile, IntPoint from, IntPoint to) {
    const WK_Vec2 way = WK_Vec2{static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y)}.normalized();
    const Point centre = world().mapToScreen(tile);
    return {centre.x + way.x * world().tileSize, centre.y + way.y * world().tileSize};
}

} // namespace

double WK_Character::stepLength() const {
    // Speed is per second and the frame time in milliseconds: 60 over 50 ms gives a step of 3.
    return currentSpeed() * world().elapsedTime / 1000;
}

void WK_Character::resetSpeed() {
    speed = bonusMovementSpeed > 0 ? bonusMovementSpeed : initialSpeed;
}

void WK_Character::moveForward(double tempSpeed) {
    // A unit stands still until its attack is finished.
    if (!attackDone)
        return;
    moving = true;
    // Zero stands for the unit's own step length.
    const double distance = tempSpeed != 0 ? tempSpeed : stepLength();
    const Point next{position.x + direction.x * distance, position.y + direction.y * distance};
    // A blocked step leaves the position as it was, but the walk animation still plays.
    if (world().map->isWalkable(world().screenToMap(next)))
        position = next;
    animateWalk();
}

bool WK_Character::moveTo(Point point, bool aggresive) {
    targetedPosition = point;
    goalTile = world().screenToMap(point);
    this->aggresive = aggresive;
    // The goal is already stored, yet without a state nobody can search for a path.
    if (!state)
        return false;
    if (world().map->outOfBoundsCheck(goalTile)) {
        goalTile = currentTile;
        return false;
    }
    if (world().map->isWalkable(goalTile))
        return state->findPathToGoal();
    // A blocked goal is moved one tile length towards the unit. No path is sought in this call,
    // hence the false.
    targetedPosition = stepFromTile(goalTile, goalTile, currentTile);
    goalTile = world().screenToMap(*targetedPosition);
    return false;
}

bool WK_Character::findWayToTarget(const WK_Entity& target) {
    goalTile = target.approachTile();
    if (!state)
        return false;
    if (world().map->isWalkable(goalTile))
        return state->findPathToGoal();
    // Aims beside the target instead, one tile length from its centre on the unit's side.
    goalTile = world().screenToMap(stepFromTile(target.currentTile, goalTile, currentTile));
    return false;
}

bool WK_Character::goToNeighbourTile() {
    constexpr IntPoint west{-1, 0}, east{1, 0}, north{0, -1}, south{0, 1};
    std::array<IntPoint, 8> steps{{north, south, west, east, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    // A unit first tries to step aside from the way it was going.
    if (std::abs(direction.y) > std::abs(direction.x))
        std::rotate(steps.begin(), steps.begin() + 2, steps.begin() + 4);

    for (const IntPoint step : steps) {
        if (world().map->isGoodGround(currentTile + step)) {
            moveTo(world().tileCorner(currentTile + step));
            return true;
        }
    }
    return false;
}

WK_Vec2 WK_Character::getDirection(Point targetPos, double offsetY) const {
    return WK_Vec2::between({position.x, position.y + offsetY}, targetPos).normalized();
}

/// Any way upwards faces north. A way diagonally downwards keeps the heading, so that the picture does not flicker.
void WK_Character::checkHeading() {
    // Examples: {0.6, 0.8} faces south, {0.9, 0.43} faces east, and {0.8, 0.6} falls between the
    // limits and keeps the old heading.
    if (direction.y < 0)
        heading = Heading::north;
    else if (std::abs(direction.x) < 0.7)
        heading = Heading::south;
    else if (direction.y < 0.5)
        heading = direction.x < 0 ? Heading::west : Heading::east;
}

void WK_Character::animateWalk(bool forceAnimate) {
    // Panic outlasts ordinary walking; only a forced call ends it here.
    if (animationState == WK_AnimationState::PANIC && !forceAnimate)
        return;
    onPanic = false;
    animationState = WK_AnimationState::WALK;
    animationController.playAnimation(Animation::walk);
}

void WK_Character::idle() {
    if (attackDone)
        animateIdle();
}

void WK_Character::animateIdle() {
    animationState = WK_AnimationState::IDLE;
    animationController.playAnimation(Animation::idle);
}

void WK_Character::panic() {
    onPanic = true;
    animationState = WK_AnimationState::PANIC;
    animationController.playAnimation(Animation::panic);
    if (balloonChat)
        balloonChat->changeToPanicMode();
}

void WK_Character::stop() {
    for (const auto& member : squad->squadArray) {
        member->interaction = Interaction::stop;
        member->sampeWayPoint = true;
        member->clearTargets();
        member->idle();
    }
}

void WK_Character::retreat() {
    // The squad holds its home weakly. Once that is gone there is nowhere to go, so the squad
    // stops.
    const auto home = squad->ownedBy.lock();
    if (!home) {
        stop();
        return;
    }
    squad->moveTo(world().tileCorner(home->outPoint));
    for (const auto& member : squad->squadArray)
        member->interaction = Interaction::retreat;
}

void WK_Character::charge() {
    for (const auto& member : squad->squadArray) {
        // Only members in retreat drop their targets; the others charge on with the ones they
        // have.
        if (member->interaction == Interaction::retreat)
            member->clearTargets();
        member->interaction = Interaction::forward;
        if (!WK_World::automatic)
            member->autoMove = true;
    }
}

} // namespace game
