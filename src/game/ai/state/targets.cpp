/*
 * Chooses whom a unit attacks, heals or aims its special at, and tells when that choice is in
 * reach and when it has to be dropped. Searches leave their pick in `char_.nearestTarget`, and
 * those that compare by nearness also keep `distanceToNearestTarget`, so several searches in a row
 * compete for one result. The range tests read that stored distance instead of measuring, so it
 * must be brought up to date first. Tests on a target or building follow the pointer unchecked and
 * need one to be set.
 */
#include "game/ai/WK_State.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/core/lists.h"
#include "game/level/Road.h"
#include "game/level/TileMap.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
/// Shots leave from about the chest, this far above the feet.
constexpr double chestOffset = -15;
/// A unit with less reach than this strikes without asking what stands in between.
constexpr int closeCombatRange = 10;
constexpr double buildingRadius = 10;

// Looks through the dying lists of all three sides, so the answer does not depend on who owns the
// unit.
bool isDying(const std::shared_ptr<WK_Character>& unit) {
    return std::ranges::any_of(std::array{Side::enemy, Side::player, Side::neutral},
                               [&](Side side) { return contains(world().dyingList(side), unit); });
}

} // namespace

// `heightOffset` moves only the start of the road; a building also gives the road an end radius
// and its collision rectangle.
bool WK_State::roadIsBlocked(const WK_Entity& target, bool withCost, double heightOffset) const {
    Road road(char_, target);
    road.start.y += heightOffset;
    road.withCost = withCost;
    if (const auto* building = dynamic_cast<const WK_Building*>(&target)) {
        road.endRadius = buildingRadius;
        road.endFootprint = building->collisionRectangle;
    }
    return road.isBlocked();
}

/// Only the numbers are tested, so at the end of a row the neighbours wrap around to the next one.
const WK_State::Candidates& WK_State::getArrayTargeted(Side side, Life life) const {
    // One list serves every unit: the result holds until the next call. It stores pointers to the
    // world's own list elements, so those lists must not change while it is walked.
    static Candidates joinedList;
    joinedList.clear();
    const auto& areas = life == Life::living ? world().unitListArea(side) : world().dyingListArea(side);
    const int row = WK_World::areaWidth;
    // The unit's own area comes first here and is therefore visited last by the searches, which
    // walk the list backwards. As they compare with `<`, the first visited of two equally distant
    // units wins.
    for (const int offset : {0, 1, -1, -row, row, 1 + row, 1 - row, -1 + row, -1 - row}) {
        const int area = char_.areaNum + offset;
        if (area >= 0 && area < std::ssize(areas))
            for (const auto& unit : areas[area])
                joinedList.push_back(&unit);
    }
    return joinedList;
}

void WK_State::searchEnemy(Side side, Life life) {
    if (char_.areaNum < 0)
        return;
    double best = infinity;
    for (const auto* candidate : platform::Reversed(getArrayTargeted(side, life))) {
        const WK_Character& other = **candidate;
        if (!map().isGoodGround(other.currentTile))
            continue;
        const double distance = WK_Math::distance(char_.position, other.position);
        // The distance is compared first, so the costlier road check runs only for a candidate
        // that would improve on `best`.
        if (distance < best && canGetAt(other, distance)) {
            best = distance;
            // `best` starts afresh for each side, while the recorded distance carries over. With a
            // target held at 80, a unit at 90 becomes `best` but is not taken; a later one at 70
            // is.
            if (!char_.nearestTarget || best < distanceToNearestTarget) {
                take(*candidate);
                distanceToNearestTarget = best;
            }
        } else if (!char_.nearestTarget) {
            // Merely having someone near wipes the recorded distance, which lets far buildings compete again.
            distanceToNearestTarget = infinity;
        }
    }
    stopForTarget();
}

// Scans the given side for wounded units, whose health lies strictly between zero and its initial
// value. Nearness is compared as in `searchEnemy`.
void WK_State::searchEnemyToHeal(Side side) {
    if (char_.areaNum < 0)
        return;
    double best = infinity;
    for (const auto* candidate : platform::Reversed(getArrayTargeted(side, Life::living))) {
        const WK_Character& other = **candidate;
        if (other.health <= 0 || other.health >= other.initialHealth || !map().isGoodGround(other.currentTile))
            continue;
        const double distance = WK_Math::distance(char_.position, other.position);
        if (distance >= best || !canGetAt(other, distance))
            continue;
        best = distance;
        if (!char_.nearestTarget || best < distanceToNearestTarget) {
            // Sets the target without `take`, so `clearTargets` does not run and the saved tile
            // has to be forgotten separately.
            forgetSavedTile();
            char_.nearestTarget = *candidate;
            distanceToNearestTarget = best;
        }
    }
    stopForTarget();
}

// Goes through the whole player list and ignores sight and roads. Each further unit replaces the
// last: distances visited as 50, 30, 80 take the first, then the third. A unit at distance 1 or
// less is not chosen, and the recorded distance stays as it was.
void WK_State::searchFurthestEnemy() {
    double best = 1;
    for (const auto& candidate : platform::Reversed(world().unitListPlayer)) {
        const double distance = WK_Math::distance(char_.position, candidate->position);
        if (distance > best && map().isGoodGround(candidate->currentTile)) {
            best = distance;
            take(candidate);
            runtime::trace("got target");
        }
    }
    stopForTarget();
}

// The pointer comes in by value, so the new target stays alive even if `clearTargets` drops the
// pointer it was copied from.
void WK_State::take(std::shared_ptr<WK_Character> target) {
    char_.clearTargets();
    char_.nearestTarget = std::move(target);
}

// Tests only whether a target is held, so one kept from an earlier search also ends the current
// step.
void WK_State::stopForTarget() {
    if (char_.nearestTarget)
        char_.arrivedAtNextTile = true;
}

void WK_State::searchAsSoldier(Side friends, std::initializer_list<Side> foes, std::initializer_list<Side> bodies) {
    if (char_.isHero && char_.ableToUseSpecial) {
        searchForSpecial(friends, foes, bodies);
        char_.safeToUseSpecial = char_.nearestTarget != nullptr;
        if (char_.safeToUseSpecial)
            return;
    } else if (char_.isHero) {
        char_.safeToUseSpecial = false;
    }
    searchPlainly(friends, foes);
}

// A special without its own case searches plainly, and so do "Buff" at full health and "Weaken"
// for a neutral hero.
void WK_State::searchForSpecial(Side friends, std::initializer_list<Side> foes, std::initializer_list<Side> bodies) {
    const std::string_view special = char_.specialName;
    if (special == "Heal") {
        searchEnemyToHeal(friends);
    } else if (special == "Summon" || (special == "Buff" && char_.health < char_.initialHealth)) {
        // The hero becomes its own target; while the special is aimed, `isTargetSpent` does not
        // reject it for being friendly.
        take(char_.sharedAs<WK_Character>());
    } else if (special == "Weaken" && friends != Side::neutral) {
        // Only the first foe side is searched, so `foes` must not be empty.
        searchEnemy(*foes.begin());
    } else if (special == "Resurrect") {
        searchEnemy(friends, Life::dying);
    } else if (special == "RaiseUndead") {
        for (const Side side : bodies)
            searchEnemy(side, Life::dying);
    } else {
        searchPlainly(friends, foes);
    }
}

// A healer looks for the wounded only and never falls back to foes.
void WK_State::searchPlainly(Side friends, std::initializer_list<Side> foes) {
    if (char_.isHealer) {
        searchEnemyToHeal(friends);
        return;
    }
    for (const Side side : foes)
        searchEnemy(side);
}

bool WK_State::isSpecialAimed() const {
    return char_.isHero && char_.ableToUseSpecial && char_.safeToUseSpecial;
}

// The target's size extends the reach: a range of 40 against size 12 reaches up to and including
// 52.
bool WK_State::isWithinReach(const WK_Character& target, double distance) const {
    return distance <= char_.attackRange + target.size ||
           (isSpecialAimed() && distance <= char_.specialRange + target.size);
}

// Sight limits everything; inside it, a target in reach needs no free road. With sight 200 and
// reach 52, a unit at 52 passes at once, one at 120 needs a free road and one at 201 fails.
bool WK_State::canGetAt(const WK_Character& target, double distance) const {
    return distance <= char_.lineOfSightRange && (isWithinReach(target, distance) || !roadIsBlocked(target));
}

bool WK_State::isTargetInAttackRange() const {
    const WK_Character& target = *char_.nearestTarget;
    if (!isWithinReach(target, distanceToNearestTarget))
        return false;
    if (!char_.isHero && char_.attackRange < closeCombatRange)
        return true;
    // Both roads must be free, the default one and the one from the chest. For a building, one of
    // the two is enough.
    return !roadIsBlocked(target) && !roadIsBlocked(target, false, chestOffset);
}

bool WK_State::isBuildingInAttackRange() const {
    const WK_Building& building = *char_.nearestBuilding;
    const Point from = char_.position;
    // Capped at the distance to the building, so a long range does not carry the tested point past
    // it: range 300 at distance 120 gives 120.
    const double reach = std::min<double>(char_.attackRange, WK_Math::distance(from, building.position));
    const auto touches = [&](double offsetY) {
        const WK_Vec2 aim = char_.getDirection(building.position, offsetY);
        return building.collisionRectangle.contains({from.x + aim.x * reach, from.y + aim.y * reach});
    };
    return (touches(chestOffset) || touches(0)) &&
           (!roadIsBlocked(building) || !roadIsBlocked(building, false, chestOffset));
}

void WK_State::calculateDistanceToNearestTarget() {
    distanceToNearestTarget = WK_Math::distance(char_.position, char_.nearestTarget->position);
}

// Only squad leaders give up a target for its distance.
bool WK_State::isTargetTooFar() const {
    return char_.isSquadLeader && distanceToNearestTarget > char_.lineOfSightRange;
}

// Refreshes the distance even when the target is kept, so range tests that follow can rely on it.
bool WK_State::loseSightOfTarget() {
    calculateDistanceToNearestTarget();
    if (char_.forceATarget || !isTargetTooFar())
        return false;
    char_.clearTargets();
    return true;
}

bool WK_State::targetDied() {
    // A target standing on a tile that costs more than 1 is given up even while alive, and without
    // `clearTargets`.
    if (map().getCost(char_.nearestTarget->currentTile) > 1) {
        char_.nearestTarget.reset();
        forgetSavedTile();
        return true;
    }
    if (!isTargetSpent())
        return false;
    char_.clearTargets();
    return true;
}

bool WK_State::isTargetSpent() const {
    const WK_Character& target = *char_.nearestTarget;
    const bool dead = target.health <= 0;
    const bool friendly = target.ownedBy == char_.ownedBy;
    if (isSpecialAimed()) {
        const std::string_view special = char_.specialName;
        // A body is usable while its health is gone and it is still in a dying list. Once it
        // leaves the list, or lives again, it is spent.
        if (special == "Resurrect" || special == "RaiseUndead")
            return !dead || !isDying(char_.nearestTarget);
        // Unlike a healer's target below, a friend at full health is not spent here.
        if (special == "Heal")
            return dead || !friendly;
        if (special == "Buff" || special == "Summon")
            return false;
    }
    if (char_.isHealer)
        return dead || !friendly || target.health >= target.initialHealth;
    return dead || friendly;
}

// Also true for a building with no health left, whoever owns it.
bool WK_State::buildingCaptured() {
    const WK_Building& building = *char_.nearestBuilding;
    if (building.ownedBy != char_.ownedBy && building.health > 0)
        return false;
    char_.clearTargets();
    return true;
}

} // namespace game
