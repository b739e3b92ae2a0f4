#pragma once

#include "game/core/WK_Vec2.h"
#include "game/units/WK_Entity.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace game {

class WK_Character;
struct WK_BulletXML;

/// A projectile: a unit's or tower's shot, or a shot of the virus. It flies straight, homing on a live target, or in
/// an arc to a point fixed at launch; a chain projectile neither moves nor hurts.
///
/// It lives in its side's projectile list and ends itself inside `update`. It then waits in the pool under its name,
/// keeping its side and infection chance for the bodies it left, until it is fired again. The sources are in `bullet/`.
class WK_Bullet : public WK_Entity {
public:
    struct Shot {
        /// The name of the projectile's record.
        std::string_view name;
        Side side = Side::player;
        IntPoint tile;
        Point position;
        WK_Vec2 direction;
        std::shared_ptr<WK_Entity> target;
        std::shared_ptr<WK_Entity> from;
        int damage = 0;
        double infectionChance = 0;
        /// Where it starts from `position`; by default a little above it.
        std::optional<Point> offset;
    };

    /// Makes a new projectile and puts it into play. Null when no record has the name.
    static std::shared_ptr<WK_Bullet> fire(const Shot& shot);
    /// The same, but re-arms a spent projectile of that name when there is one.
    static std::shared_ptr<WK_Bullet> fireFromPool(const Shot& shot);
    /// Releases the virus: four to eight deadly, infecting shots from one point, by the player's upgrades.
    static void fireVirus(IntPoint tile, Point position);

    /// The sides that a projectile of `side` can hit, in the order in which they are searched.
    static std::array<Side, 2> sidesHitBy(Side side);
    /// The unit nearest to `point` and within `range` of it that such a projectile can hit and `accepts` agrees to.
    static std::shared_ptr<WK_Character> nearestVictim(Side side, Point point, double range,
                                                       const std::function<bool(const WK_Character&)>& accepts);

    using WK_Entity::WK_Entity;

    void update(int elapsedTime) override;
    void destroy() override;

    /// Null once the projectile has ended.
    std::shared_ptr<const WK_BulletXML> xml;
    std::shared_ptr<WK_Entity> target;
    std::shared_ptr<WK_Entity> from;
    WK_Vec2 direction;
    int damage = 0;
    /// The radius of the blast; 0 or less for none.
    int area = 0;
    double infectionChance = 0;
    bool instantDeath = false;
    bool penetrateWall = false;
    bool penetratePeople = false;
    int chainMax = 0;

private:
    enum class Kind { direct, curve, chain };

    /// What starts anew with every launch.
    struct Flight {
        Kind kind = Kind::direct;
        int duration = 0;
        int age = 0;
        double rangeCounter = 0;
        int penetrationCounter = 0;
        bool ableToCalculate = true;
        bool hitChar = false;
        bool hitSolid = false;
        bool outOfBound = false;
        bool hitSoundPlayed = false;
        bool hitShownThisFrame = false;
        bool chainReady = false;
    };

    struct Arc {
        double distanceAbleToAchieve = 0;
        double speedInLine = 0;
        /// Along the ground in x; in y the height's alone.
        WK_Vec2 velocity;
        bool landed = false;
        int destroyCounter = 0;
    };

    void launch(std::shared_ptr<const WK_BulletXML> record, const Shot& shot, Point offset);
    void launchArc();
    Point aimOfArc() const;
    WK_Vec2 pictureDirection() const;
    void initClip() override;
    void addPicture();

    void fly(int elapsedTime);
    void checkDirection();
    void moveStraight(int elapsedTime);
    void moveAlongArc(int elapsedTime);
    void checkDestroyed(int elapsedTime);
    IntPoint tileUnder() const;
    void checkLimit();
    void findNewTarget();

    void checkCollision();
    void hitTarget();
    void hitUnits(Side side);
    void hitBuildings(Side side, bool opposing);
    void hit(WK_Entity& victim);
    bool reaches(const WK_Entity& victim) const;
    bool hasHitsLeft() const;
    void playHitSound();
    void showAttackAnimation();

    /// Pixels a second squared.
    static constexpr double gravity = 960;
    /// The launch speed of the latest arc, from which an arc without a target takes its length.
    static inline int staticSpeed = 0;

    Flight flight_;
    Arc arc_;
};

} // namespace game
