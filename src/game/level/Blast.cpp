/*
 * Applies a projectile's damage to one victim or to the units around it. The values are copied at
 * construction, so later changes to the projectile do not alter the blow. Both ways of striking go
 * through hurt, which also records who or what caused the damage.
 */
#include "game/level/Blast.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_World.h"
#include "game/data/WK_CharXML.h"
#include "game/level/WK_Bullet.h"
#include "game/units/WK_Character.h"
#include "platform/Reversed.h"

namespace game {

Blast::Blast(WK_Bullet& bullet)
    : bullet_(bullet.sharedAs<WK_Bullet>()), shooter_(std::dynamic_pointer_cast<WK_Character>(bullet.from)),
      position_(bullet.position), side_(bullet.ownedBy), area_(bullet.area), damage_(bullet.damage),
      instantDeath_(bullet.instantDeath) {}

void Blast::hurt(WK_Entity& victim) const {
    victim.addDamage(damage_, side_);
    // The squad is credited with the full damage, even if the victim had less health left.
    if (shooter_) {
        victim.lastAttacker = shooter_;
        shooter_->creditSquad(damage_);
    } else {
        victim.lastBullet = bullet_;
    }
    auto* unit = dynamic_cast<WK_Character*>(&victim);
    if (instantDeath_ && unit && unit->charXML && !unit->charXML->cannotInstantDeath)
        unit->health = 0;
}

void Blast::hitUnitsInArea() const {
    if (area_ <= 0)
        return;
    // The distance is measured to the unit's edge: an area of 50 reaches a unit of size 10 whose
    // centre is 60 away.
    for (const Side side : WK_Bullet::sidesHitBy(side_))
        for (const auto& unit : platform::Reversed(world().unitList(side)))
            if (unit->health > 0 && WK_Math::distance(position_, unit->position) <= area_ + unit->size)
                hurt(*unit);
}

} // namespace game
