#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"

#include <memory>

namespace game {

class WK_Bullet;
class WK_Character;
class WK_Entity;

/// What a projectile does to whatever it hits, as it stood at one moment. A hit animation that hurts keeps one,
/// because by the time it strikes the projectile may have been fired again.
class Blast {
public:
    explicit Blast(WK_Bullet& bullet);

    /// Adds the damage to what is pending on the victim and to the statistics of the shooter's squad. A deadly
    /// projectile also kills a unit outright, unless the unit's record forbids it.
    void hurt(WK_Entity& victim) const;
    /// Hits every living unit of the other sides within the projectile's area.
    void hitUnitsInArea() const;

private:
    std::shared_ptr<WK_Bullet> bullet_;
    /// Null when no unit fired the projectile.
    std::shared_ptr<WK_Character> shooter_;
    Point position_;
    Side side_;
    int area_;
    int damage_;
    bool instantDeath_;
};

} // namespace game
