/*
 * Finds what a projectile touches and hurts it. Without an area, checkCollision tests a living
 * hostile target alone; otherwise it sweeps the units and then the buildings of both other sides,
 * and every victim goes through hit(). Nothing here ends the flight: the methods raise the
 * penetration count and the marks, and the flight code acts on them. However many are hit in a
 * frame, they share one animation, and a flight plays its hit sound once.
 */
#include "game/level/WK_Bullet.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/data/WK_BulletXML.h"
#include "game/effects/WK_DFX.h"
#include "game/level/Blast.h"
#include "game/level/WK_Building.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"
#include "platform/display/Strip.h"

namespace game {
namespace {

constexpr int hitAnimationTime = 1000;
constexpr double hitAnimationScale = 0.5;

} // namespace

// Order matters: the first is the opposing side, swept first, and a blast that reaches its
// buildings ends the flight.
std::array<Side, 2> WK_Bullet::sidesHitBy(Side side) {
    if (side == Side::player)
        return {Side::enemy, Side::neutral};
    if (side == Side::enemy)
        return {Side::player, Side::neutral};
    return {Side::enemy, Side::player};
}

/// A projectile has no memory: whatever it still touches in the next frame is hit again.
void WK_Bullet::checkCollision() {
    flight_.hitShownThisFrame = false;
    if (target && area <= 0 && target->health > 0 && target->ownedBy != ownedBy) {
        hitTarget();
        return;
    }
    const auto [opposing, second] = sidesHitBy(ownedBy);
    hitUnits(opposing);
    hitUnits(second);
    hitBuildings(opposing, true);
    hitBuildings(second, false);
}

void WK_Bullet::hitTarget() {
    // A building must hold the projectile inside its rectangle; a unit need only be in reach.
    const auto* building = dynamic_cast<const WK_Building*>(target.get());
    if (building ? !building->destroyable || !building->collisionRectangle.contains(position) : !reaches(*target))
        return;
    if (!(building ? penetrateWall : penetratePeople)) {
        (building ? flight_.hitSolid : flight_.hitChar) = true;
        ++flight_.penetrationCounter;
    }
    hit(*target);
}

/// A blast hits everyone in reach on the side; the hits it has used up only keep it from the lists that follow.
void WK_Bullet::hitUnits(Side side) {
    if (!hasHitsLeft())
        return;
    for (const auto& unit : platform::Reversed(world().unitList(side))) {
        if (unit->health <= 0 || !reaches(*unit))
            continue;
        hit(*unit);
        if (area > 0 || !penetratePeople) {
            flight_.hitChar = true;
            ++flight_.penetrationCounter;
        }
        if (area <= 0 && !hasHitsLeft())
            return;
    }
}

void WK_Bullet::hitBuildings(Side side, bool opposing) {
    if (!hasHitsLeft())
        return;
    for (const auto& building : platform::Reversed(world().buildingList(side))) {
        if (!building->destroyable || building->health <= 0 || !reaches(*building))
            continue;
        // Unlike units, buildings are not cut short by the hit count, so a shot that touches two
        // hurts both.
        hit(*building);
        if (area > 0) {
            flight_.hitChar = true;
            flight_.hitSolid |= opposing;
            ++flight_.penetrationCounter;
        } else {
            // A plain shot's hits on buildings are not counted; hitSolid alone ends one that
            // cannot pass walls.
            flight_.hitChar |= !penetratePeople;
            flight_.hitSolid |= !penetrateWall;
        }
    }
}

bool WK_Bullet::reaches(const WK_Entity& victim) const {
    // With size 5 and no area, a victim of size 20 is reached at 25; with area 60, at 80.
    return WK_Math::distance(position, victim.position) <= (area > 0 ? area : size) + victim.size;
}

bool WK_Bullet::hasHitsLeft() const {
    // The count may equal the limit: penetration 2 allows three counted hits, as the third makes
    // it 3.
    return flight_.penetrationCounter <= xml->penetration;
}

void WK_Bullet::hit(WK_Entity& victim) {
    Blast(*this).hurt(victim);
    victim.lastBullet = sharedAs<WK_Bullet>();
    if (!std::exchange(flight_.hitShownThisFrame, true))
        showAttackAnimation();
}

void WK_Bullet::playHitSound() {
    if (!std::exchange(flight_.hitSoundPlayed, true))
        world().playBattleSound(SoundKind::bullet, xml->hitSound);
}

/// The animation stands with its bottom-left corner on the projectile.
void WK_Bullet::showAttackAnimation() {
    if (xml->fxAnimation.empty())
        return;
    const WK_DFX::Loop loop{xml->loop, xml->loopFrameStart, xml->loopFrameEnd, xml->hitFrame};
    const auto effect = loop.count > 0
                            ? WK_DFX::start(xml->fxAnimation, hitAnimationTime, loop, Blast(*this))
                            : WK_VFX::start(xml->fxAnimation, hitAnimationTime, hitAnimationScale, false, true);
    // Moved up by its height: at y 300 a clip 40 high starts at 260.
    effect->clip->moveTo({position.x, position.y - effect->clip->height()});
}

} // namespace game
