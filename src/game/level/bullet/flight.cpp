/*
 * Flies a projectile frame by frame and decides when its flight is over. For a straight shot or an
 * arc, fly turns it, moves it, looks for hits and then tests its limits or its landing; a chain
 * only looks for a target. These steps leave marks in `flight_`, and update reads them last to
 * destroy the projectile. The nearest-victim search at the end is shared with towers, which pass
 * their own condition.
 */
#include "game/level/WK_Bullet.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_World.h"
#include "game/data/WK_BulletXML.h"
#include "game/level/TileMap.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"
#include "platform/display/Node.h"

#include <limits>

namespace game {
namespace {

// Milliseconds. At this age a projectile of any kind goes, without the hit animation.
constexpr int timeOut = 15000;

/// An arc hits between these shares of its length, timed as if it flew on beyond its end.
constexpr double hitWindowOpens = 0.8;
constexpr double hitWindowCloses = 1.4;

} // namespace

void WK_Bullet::update(int elapsedTime) {
    if (!xml)
        return;
    flight_.age += elapsedTime;
    if (flight_.age >= timeOut) {
        destroy();
        return;
    }

    if (flight_.kind == Kind::chain)
        findNewTarget();
    else
        fly(elapsedTime);

    // A duration of 0 sets no end of its own; timeOut still holds.
    const bool expired = flight_.duration != 0 && flight_.age >= flight_.duration;
    if (expired)
        showAttackAnimation();
    if (expired || flight_.outOfBound || flight_.hitSolid || !hasHitsLeft())
        destroy();
}

void WK_Bullet::fly(int elapsedTime) {
    checkDirection();
    if (flight_.kind == Kind::curve)
        moveAlongArc(elapsedTime);
    else
        moveStraight(elapsedTime);
    layerRoot->moveTo(position);

    // Tested before the limits, so a shot can still hit in the frame in which it enters a wall.
    if (flight_.ableToCalculate) {
        checkCollision();
        if (flight_.hitChar || flight_.hitSolid)
            playHitSound();
    }
    if (flight_.kind != Kind::curve)
        checkLimit();
    else if (arc_.landed)
        checkDestroyed(elapsedTime);
}

void WK_Bullet::checkDirection() {
    WK_Vec2 onScreen;
    if (flight_.kind == Kind::curve) {
        // velocity.y holds only the rise and fall; the advance along the line is added to it.
        onScreen = {arc_.velocity.x, arc_.velocity.y + direction.y * arc_.speedInLine};
    } else {
        // While the target lives the shot homes on it, then keeps the last direction.
        if (target && target->health > 0)
            direction = WK_ObjectPooler::getWKVec2(target->position.x - position.x, target->position.y - position.y);
        // moveStraight multiplies this by the speed, so a diagonal of 0.5, 0.5 must be brought to
        // length 1.
        direction.Normalize();
        onScreen = direction;
    }
    WK_Vec2 unturned = pictureDirection();
    layerRoot->rotation = WK_Math::degreesToRadians(WK_Vec2::vectorToRotation(unturned, onScreen));
}

void WK_Bullet::moveStraight(int elapsedTime) {
    const double speed = xml->speed;
    position.x += direction.x * speed * elapsedTime / 1000;
    position.y += direction.y * speed * elapsedTime / 1000;
    flight_.rangeCounter += speed * elapsedTime / 1000;
}

void WK_Bullet::moveAlongArc(int elapsedTime) {
    const double length = arc_.distanceAbleToAchieve;
    if (flight_.rangeCounter < length) {
        position.x += arc_.velocity.x * elapsedTime / 1000;
        position.y += (arc_.velocity.y + direction.y * arc_.speedInLine) * elapsedTime / 1000;
        arc_.velocity.y += gravity * elapsedTime / 1000;
    }
    // Goes on counting after the arc stops moving. With a length of 200 and 100 a second, it stops
    // at 2 s, can hit from 1.6 s and lands at 2.8 s.
    flight_.rangeCounter += arc_.speedInLine * elapsedTime / 1000;
    arc_.landed = flight_.rangeCounter >= hitWindowCloses * length;
    flight_.ableToCalculate = !arc_.landed && flight_.rangeCounter >= hitWindowOpens * length;
}

void WK_Bullet::checkDestroyed(int elapsedTime) {
    playHitSound();
    arc_.destroyCounter += elapsedTime;
    if (arc_.destroyCounter >= xml->delayBeforeGone) {
        flight_.hitSolid = true;
        showAttackAnimation();
    }
}

IntPoint WK_Bullet::tileUnder() const {
    return world().screenToMap(WK_ObjectPooler::getPoint(position.x, position.y));
}

void WK_Bullet::checkLimit() {
    const TileMap& map = *world().map;
    currentTile = tileUnder();
    // The map edge comes first, so isWalkable is asked only about tiles on the map.
    if (map.outOfBoundsCheck(currentTile) || flight_.rangeCounter > xml->range)
        flight_.outOfBound = true;
    else if (!penetrateWall && !map.isWalkable(currentTile))
        flight_.hitSolid = true;
}

/// A chain takes a single step, its first: without a target it picks the nearest unit in range.
void WK_Bullet::findNewTarget() {
    if (chainMax <= 0 || std::exchange(flight_.chainReady, true) || target)
        return;
    target = nearestVictim(ownedBy, position, xml->chainRange, [](const WK_Character&) { return true; });
}

std::shared_ptr<WK_Character> WK_Bullet::nearestVictim(Side side, Point point, double range,
                                                       const std::function<bool(const WK_Character&)>& accepts) {
    std::shared_ptr<WK_Character> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const Side victims : sidesHitBy(side)) {
        for (const auto& unit : platform::Reversed(world().unitList(victims))) {
            const double distance = WK_Math::distance(point, unit->position);
            // The strict comparison lets the first of two equally near units win, and `accepts`,
            // which may test a whole road, runs only for a nearer one.
            if (distance <= range && distance < best && accepts(*unit)) {
                best = distance;
                nearest = unit;
            }
        }
    }
    return nearest;
}

} // namespace game
