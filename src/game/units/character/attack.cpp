/*
 * Carries an attack from the chosen target to the damage. attack turns the unit to its target and
 * follows the strike call by call; when the blow lands, dealDamage either hits the victim directly
 * or fires projectiles. Once the strike ends, ableToAttack stays false until checkAttackDelay has
 * counted out the attack speed, and used-up ammo blocks attacks until updateReload has counted out
 * the reload time, so both have to be called as time passes.
 */
#include "game/units/WK_Character.h"

#include "game/core/WK_World.h"
#include "game/core/counters.h"
#include "game/data/WK_CharXML.h"
#include "game/level/WK_Building.h"

namespace game {

namespace {

/// Throwers never show this frame, so their hit lands on their last.
constexpr int attackHitFrame = 23;
/// With more of its side's projectiles in flight than this, a ranged unit hits directly.
constexpr std::size_t maxProjectilesInFlight = 4;

} // namespace

void WK_Character::clearTargets() {
    nearestBuilding = nullptr;
    nearestTarget = nullptr;
    arrivedAtNextTile = true;
    forceATarget = false;
    aggresive = true;
    savedTile = {-1, -1};
    attackDone = true;
    // A squad leader on its way to a way point keeps its destination, unless sampeWayPoint is set;
    // other units lose theirs.
    const bool marchingToWayPoint = isSquadLeader && squad && wayPoint && !sampeWayPoint;
    if (!marchingToWayPoint)
        targetedPosition.reset();
}

std::shared_ptr<WK_Entity> WK_Character::target() const {
    if (nearestTarget)
        return nearestTarget;
    return nearestBuilding;
}

void WK_Character::attack() {
    if (reloading || !ableToAttack || stunEffectTime > 0) {
        animationController.playAnimation(Animation::idle);
        return;
    }
    moving = false;
    if (const auto victim = target()) {
        direction = getDirection(victim->position);
        checkHeading();
    }
    // A building doesn't trigger the special, because this asks for nearestTarget and not
    // target().
    if (nearestTarget && isHero && ableToUseSpecial && safeToUseSpecial)
        animateSpecial();
    else
        animateAttack();
}

void WK_Character::animateAttack() {
    playStrike(Animation::attack, attackHitFrame, &WK_Character::dealDamage);
}

/// Plays one frame of an attack, which lands once, at `hitFrame` or else on the last frame. True when it is over.
bool WK_Character::playStrike(Animation animation, int hitFrame, void (WK_Character::*deliver)()) {
    animationController.playAnimation(animation, true, true);
    attackDone = false;
    animationState = WK_AnimationState::ATTACK;

    const bool over = animationController.isOnLastFrame();
    // Passing the hit frame counts as reaching it, so a skipped frame 23 still lands, and
    // alreadyAttack stops a second hit on frame 24. A shorter animation of, say, 18 frames lands
    // on its last.
    if (!alreadyAttack && (over || animationController.getCurrentFrame() >= hitFrame)) {
        (this->*deliver)();
        alreadyAttack = true;
    }
    if (over) {
        ableToAttack = false;
        alreadyAttack = false;
        attackDone = true;
        animationController.playAnimation(Animation::idle);
    }
    return over;
}

void WK_Character::animateRolling() {
    animationController.playAnimation(Animation::special);
}

void WK_Character::checkAttackDelay() {
    // A stun halts the countdown as well as the attack.
    if (!ableToAttack && stunEffectTime <= 0)
        ableToAttack = hasWaited(attackSpeedCounter, attackSpeed, world().elapsedTime);
    checkSpecialDelay();
}

void WK_Character::updateReload(int elapsedTime) {
    if (!reloading)
        return;
    if (hasWaited(reloadTimeCounter, reloadTime_, elapsedTime)) {
        reloading = false;
        ammoUsed = 0;
    }
}

void WK_Character::dealDamage() {
    if (!target())
        return;
    // With 4 in flight the unit still shoots; with 5 it hits directly and uses no ammo.
    if (bulletName.empty() || world().bulletList(ownedBy).size() > maxProjectilesInFlight) {
        hitDirectly();
        return;
    }
    // The volley runs to its end even if a shot in it uses up the ammo; the reload holds back the
    // next attack.
    for (int shot = 0; shot < std::max(totalBullets, 1); ++shot)
        createBullet();
}

void WK_Character::hitDirectly() {
    WK_Entity& victim = *target();
    if (isHealer && nearestTarget) {
        if (victim.health <= 0 || victim.health >= victim.initialHealth)
            return;
        // A healer's damage is negative.
        victim.health = std::min(victim.health - damage, victim.initialHealth);
    } else if (victim.ownedBy != ownedBy) {
        victim.addDamage(damage, ownedBy);
    } else {
        return;
    }
    victim.lastAttacker = self();
    world().playBattleSound(SoundKind::attack, charXML->sfxAttack);
}

void WK_Character::createBullet() {
    world().playBattleSound(SoundKind::attack, charXML->sfxAttack);
    WK_Bullet::fireFromPool(aim(bulletName, target(), damage, infection));
    ++ammoUsed;
    // If ammo_ has no value, no shot here starts a reload.
    if (ammo_ && ammoUsed >= *ammo_)
        reloading = true;
}

WK_Bullet::Shot WK_Character::aim(std::string_view projectile, std::shared_ptr<WK_Entity> victim, int power,
                                  double infectionChance) {
    return {.name = projectile,
            .side = ownedBy,
            .tile = currentTile,
            .position = position,
            .direction = direction,
            .target = std::move(victim),
            .from = self(),
            .damage = power,
            .infectionChance = infectionChance,
            .offset = {}};
}

} // namespace game
