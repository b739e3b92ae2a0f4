/*
 * Keeps members near their leader and passes its targets on to them. `keepWithSquad` runs before a
 * member's own decisions and returns true when the frame is used up. The distance to the leader
 * has to be measured first, as the other checks read the stored value. Straying has two limits: a
 * member is marked beyond `flockDistMax` and cleared only within `flockDistMin`, so it does not
 * flicker between the two.
 */
#include "game/ai/WK_State.h"

#include "game/core/WK_Math.h"
#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

#include <algorithm>

namespace game {
namespace {

/// A member that has caught up veers off the leader's heading by less than this many degrees.
constexpr double widestVeer = 60;

} // namespace

const WK_Character* WK_State::leaderToFollow() const {
    // The last test covers a unit that the squad names as leader although its own flag is not set.
    if (char_.isSquadLeader || !char_.squad || char_.squad->squadLeader.get() == &char_)
        return nullptr;
    return char_.squad->squadLeader.get();
}

void WK_State::calculateDistanceToLeader(const WK_Character& leader) {
    distanceToLeader = toInt(WK_Math::distance(char_.position, leader.position));
}

bool WK_State::isTooFarFromLeader(double scale) const {
    return distanceToLeader > WK_Character::flockDistMax * scale;
}

bool WK_State::noticeFallingBehind() {
    // Only the frame in which the member strays gives true; once it is marked, callers go on to
    // bring it back.
    if (char_.isTooFarFromLeader || !isTooFarFromLeader())
        return false;
    char_.isTooFarFromLeader = true;
    char_.resetSpeed();
    return true;
}

bool WK_State::keepWithSquad() {
    const WK_Character* leader = leaderToFollow();
    if (!leader)
        return false;
    calculateDistanceToLeader(*leader);
    if (char_.targetedPosition) {
        char_.resetSpeed();
        moveToNextTile();
        return true;
    }
    if (noticeFallingBehind())
        return true;
    // A member close by with a target of its own is left to fight, even while the leader walks on.
    if (!char_.isTooFarFromLeader && holdsAnyTarget())
        return false;

    if (leader->moving && char_.isTooFarFromLeader) {
        followLeader(*leader);
        return true;
    }
    if (!leader->moving)
        lookAroundBeside(*leader);
    // The answer is fixed before the leader's forced target is handed over, so a member that was
    // unoccupied starts on that target in the next frame.
    const bool unoccupied = !holdsAnyTarget() && leader->interaction != Interaction::stop;
    if (unoccupied) {
        if (leader->nearestTarget || leader->nearestBuilding || char_.isTooFarFromLeader)
            followLeader(*leader);
        else
            char_.idle();
    }
    takeForcedTarget(*leader);
    return unoccupied;
}

/// A member picks its own victims, but only goes for the building that its leader goes for.
void WK_State::lookAroundBeside(const WK_Character& leader) {
    if (!char_.forceATarget) {
        searchTarget();
        char_.nearestBuilding = leader.nearestBuilding;
    }
    if (char_.isTooFarFromLeader && !hasReasonToStayBehind())
        followLeader(leader);
}

void WK_State::takeForcedTarget(const WK_Character& leader) {
    if (!leader.forceATarget)
        return;
    char_.nearestBuilding = leader.nearestBuilding;
    char_.nearestTarget = leader.nearestTarget;
    char_.forceATarget = true;
}

void WK_State::followLeader(const WK_Character& leader) {
    if (char_.targetedPosition)
        return;
    // Targets are dropped so that they do not hold the member back, except when the leader's
    // forced one is about to replace them.
    if (!leader.forceATarget)
        char_.clearTargets();
    takeForcedTarget(leader);

    // If the limit were 100, a member at 250 would take a route around obstacles, while one at 150
    // would steer straight for the leader.
    if (isTooFarFromLeader(2)) {
        forceSeekToLeader(leader);
    } else if (char_.isTooFarFromLeader) {
        if (distanceToLeader <= WK_Character::flockDistMin)
            fallInWith(leader);
        else
            steerToward(leader);
        char_.moveForward();
    } else {
        char_.idle();
    }
}

void WK_State::fallInWith(const WK_Character& leader) {
    char_.isTooFarFromLeader = false;
    // The random veer spreads out members that catch up, which would otherwise all share one
    // heading.
    const double veer = eitherWay(randomBelow(widestVeer, 1000));
    char_.direction = WK_Vec2::vectorTransform(veer, leader.direction);
}

void WK_State::steerToward(const WK_Character& leader) {
    WK_Vec2 toLeader = char_.getDirection(leader.position);
    if (char_.direction.x == toLeader.x || char_.direction.y == toLeader.y)
        return;
    constexpr double sharpestTurn = WK_Character::allowedAngleRotation;
    const double angle = WK_Vec2::vectorToRotation(char_.direction, toLeader);
    // The turn is limited per call, so a member swings round gradually: with a limit of 10, an
    // angle of -35 turns it by -10.
    char_.direction.rotate(std::clamp(angle, -sharpestTurn, sharpestTurn));
}

} // namespace game
