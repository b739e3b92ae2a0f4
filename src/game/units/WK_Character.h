#pragma once

#include "game/core/WK_Vec2.h"
#include "game/level/WK_Bullet.h"
#include "game/units/EffectIcons.h"
#include "game/units/UnitStrips.h"
#include "game/units/WK_AnimationController.h"
#include "game/units/WK_AnimationState.h"
#include "game/units/WK_Entity.h"

#include <vector>

namespace game {

class WK_Building;
class WK_ChatBalloonNative;
class WK_Squad;
class WK_State;
struct ArrayEntry;
struct WK_CharXML;
struct WK_SpellXML;

/// A squad's standing order.
enum class Interaction { forward, stop, retreat };

/// One unit: a zombie, a human or a critter.
///
/// Its creator constructs it, gives it a record (`copyDataFromXML`), calls `init`, and puts it into a squad and a unit
/// list with an AI state. The scheduler then calls `update` until it dies and `updateWhenDied` until its body has
/// risen, become a corpse or flown off the map. A destroyed unit has no record and infects nobody.
///
/// The sources are in `character/`, one for each group of operations below.
class WK_Character : public WK_Entity {
public:
    using List = std::vector<std::shared_ptr<WK_Character>>;

    static constexpr int panicSpeedUp = 20;
    static constexpr int flockDistMin = 10;
    static constexpr int flockDistMax = 30;
    static constexpr double allowedAngleRotation = 30;

    /// A position other than (0, 0) is where the unit stands; otherwise it stands on its tile's top-left corner.
    explicit WK_Character(std::optional<IntPoint> tile = {}, Side side = Side::player, double posX = 0,
                          double posY = 0);

    /// The character record of that name; null, and a line in the log, when there is none.
    static std::shared_ptr<WK_CharXML> findRecord(const std::string& name);

    // Stats
    /// Takes the stats of one level of the record, scaled by the endless wave and, off the player's side, difficulty.
    void copyDataFromXML(std::shared_ptr<WK_CharXML> xml, int level = 1);
    /// For the player's side this also replaces the unit's upgrade bonuses with the profile's and heals it fully.
    void setOwnedBy(Side side) override;
    /// Takes a body off its dying list and back to life, with `percentage` of its speed, damage and rate of attack.
    /// The caller then gives it a squad (`enlist`) and a side (`deployAsSoldier`).
    void resurrect(double percentage = 1);

    // Life
    void init() override;
    /// Gives the unit the soldier AI of that side and appends it to that side's unit list.
    void deployAsSoldier(Side side);
    void update(int elapsedTime) override;
    /// Also keeps the unit in its side's list for its area.
    void checkArea() override;

    // Movement
    /// Pixels a second, panic included.
    double currentSpeed() const { return onPanic ? speed + panicSpeedUp : speed; }
    /// How far that takes the unit in this frame.
    double stepLength() const;
    /// Back to the speed of a running speed effect, or else to the unit's own.
    void resetSpeed();
    /// One frame's step along `direction`, or one of `tempSpeed` pixels. A step onto a blocked tile is refused.
    void moveForward(double tempSpeed = 0);
    /// These two answer whether a route was found. A blocked goal is moved a tile nearer for the next attempt.
    bool moveTo(Point point, bool aggresive = false);
    bool findWayToTarget(const WK_Entity& target);
    /// Heads for the first neighbouring tile of plain ground; false when there is none.
    bool goToNeighbourTile();
    WK_Vec2 getDirection(Point targetPos, double offsetY = 0) const;
    void checkHeading();
    /// A panicking unit keeps panicking unless the walk is forced.
    void animateWalk(bool forceAnimate = false);
    void idle();
    void animateIdle();
    void panic();
    /// Orders to the unit's whole squad: hold, walk home, and act on its own again.
    void stop();
    void retreat();
    void charge();

    // Attack
    /// Forgets targets and route, and ends a running attack without starting the cooldown.
    void clearTargets();
    /// One frame of an attack on `nearestTarget`, or else on `nearestBuilding`.
    void attack();
    void animateRolling();
    /// Adds damage that the unit has dealt to the level's statistics, if its squad is one of the player's own.
    void creditSquad(int amount) const;

    // Timed effects. Each replaces a running one of its kind and works from the base stat.
    void effectStun(int time);
    void effectMovementSpeed(int time, double multiplier);
    void effectAttackSpeed(int time, double multiplier);
    void effectDamagePlus(int time, double multiplier);
    void effectArmorPlus(int time, double amount);
    void effectInvincible(int time);
    /// Plays a one-second visual effect that follows the unit.
    void showEffect(const std::string& frames);

    // Death
    void updateWhenDied(int elapsedTime);
    void removeFromDyingList();
    void destroy() override;

    /// Null once destroyed.
    std::shared_ptr<WK_CharXML> charXML;
    std::shared_ptr<WK_State> state;
    /// A body remembers the squad it has left.
    std::shared_ptr<WK_Squad> squad;
    bool isSquadLeader = false;
    std::shared_ptr<WK_ChatBalloonNative> balloonChat;

    double initialSpeed = 100;
    int initialDamage = 25;
    int initialArmor = 0;
    int initialAttackSpeed = 500;
    int initialAttackAnimationSpeed = 500;
    /// Without the panic speed-up; see `currentSpeed`.
    double speed = initialSpeed;
    int damage = initialDamage;
    int armor = initialArmor;
    /// Milliseconds between attacks.
    int attackSpeed = initialAttackSpeed;
    int attackAnimationSpeed = initialAttackAnimationSpeed;
    int attackRange = 10;
    int lineOfSightRange = 100;
    int goldGained = 0;
    /// The chance that a victim of this unit rises.
    double infection = 0;
    bool isHero = false;
    bool isHealer = false;
    std::string bulletName;

    std::string specialName;
    std::string specialBullet;
    std::string specialChar;
    int specialDelay = 0;
    int specialRange = 0;
    int specialArea = 0;
    int specialTotal = 0;
    int specialDamage = 0;
    int specialBuffTime = 0;
    double specialSpeedBuff = 0;
    double specialAttackSpeedBuff = 0;
    double specialDamageBuff = 0;
    double specialArmorBuff = 0;
    double specialMultiplier = 0;
    double specialInfection = 0;
    /// The special is ready.
    bool ableToUseSpecial = false;
    /// The AI has found the special a target.
    bool safeToUseSpecial = false;

    std::shared_ptr<WK_Character> nearestTarget;
    std::shared_ptr<WK_Building> nearestBuilding;
    bool forceATarget = false;
    /// Whether the unit looks for targets on its way to `targetedPosition`.
    bool aggresive = true;
    /// No attack animation is under way.
    bool attackDone = true;
    bool ableToAttack = true;
    bool reloading = false;

    WK_Vec2 direction{0, 1};
    Heading heading = Heading::south;
    bool moving = false;
    bool autoMove = false;
    bool onPanic = false;
    bool isTooFarFromLeader = false;
    Interaction interaction = Interaction::forward;
    std::optional<Point> targetedPosition;
    std::optional<Point> wayPoint;
    /// The way point has been reached, or there is none.
    bool sampeWayPoint = true;
    IntPoint goalTile;
    IntPoint savedTile;
    std::vector<IntPoint> walkSolution;
    int walkSolutionCounter = 0;
    std::optional<IntPoint> nextTile;
    Point nextTilePosition;
    bool arrivedAtNextTile = true;
    /// The luring support that the unit walks to.
    std::shared_ptr<WK_SpellXML> attractiveTarget;

    WK_AnimationController animationController;
    WK_AnimationState animationState = WK_AnimationState::IDLE;

    int stunEffectTime = 0;
    /// The speed of a running speed effect, 0 without one.
    double bonusMovementSpeed = 0;

    /// Supports set these two. They count only for a death in the frame in which the support struck.
    std::shared_ptr<WK_SpellXML> lastSpell;
    std::string takeDamageBySpellName;
    /// No dying animation plays while this is set.
    bool tileNotEffecting = false;
    bool isBeingThrown = false;

protected:
    void initAnimationController();

private:
    /// What the player's upgrades have added to the base stats.
    struct AppliedBonuses {
        int speed = 0;
        int attackSpeed = 0;
        int damage = 0;
        int defense = 0;
        int health = 0;
        double infection = 0;
    };
    /// Which side a body rises for, and how likely.
    struct Infection {
        double chance = 0;
        Side side = Side::player;
    };

    std::shared_ptr<WK_Character> self() { return sharedAs<WK_Character>(); }

    void copyLevelStats(const ArrayEntry& entry);
    void copySpecialStats(const ArrayEntry& entry);
    void applyDifficulty();
    void removeBonuses();
    void applyBonuses();
    void restoreStatsInForce();
    void forgetDeath();
    void land();
    void applyReplayBonus();

    void greet();
    void startSpawnDance();
    bool heldBySpawnDance(int elapsedTime);
    void think(int elapsedTime);
    void followWithBalloon(int elapsedTime);
    void drawToBitmap();
    void leave(List& list) const;
    void leaveArea(std::vector<List>& areas, int area) const;
    void enterArea(std::vector<List>& areas);

    std::shared_ptr<WK_Entity> target() const;
    void updateReload(int elapsedTime);
    void checkAttackDelay();
    void animateAttack();
    bool playStrike(Animation animation, int hitFrame, void (WK_Character::*deliver)());
    void dealDamage();
    void hitDirectly();
    void createBullet();
    WK_Bullet::Shot aim(std::string_view projectile, std::shared_ptr<WK_Entity> victim, int power,
                        double infectionChance);

    void checkSpecialDelay();
    void animateSpecial();
    void dealSpecial();
    List unitsInSpecialArea(Side side) const;
    void dealAreaDamage();
    void layTrap();
    void fireFan();
    void fireChain();
    void healAround();
    void buffAround(Side side);
    void resurrectTarget();
    void raiseTarget();
    void summon();
    void cancelSpecial();
    std::shared_ptr<WK_Character> conjure(IntPoint tile, int atLevel) const;
    void recruit(const std::shared_ptr<WK_Character>& unit);

    void setAttackRate(double multiplier);
    void startEffect(Effect effect, int time);
    int& timeLeft(Effect effect);
    void updateEffect(int elapsedTime);
    void endEffect(Effect effect);
    void removeIconEffects();

    void calculateDamage();
    void sufferHit();
    void checkLifeSpan(int elapsedTime);
    void checkDied();
    void playDieAnimation();
    void thrownSelf();
    void leaveSquad();
    void handOverSquad();
    void succeed(const WK_Character& oldLeader);
    void countKill();
    void countLoss();
    void destroyBeforeDie();
    void removeFromList();
    void dropReferences();

    void updateThrown(int elapsedTime);
    bool isFarOffTheMap() const;
    void destroyAfterDie();
    std::optional<Infection> findInfection() const;
    bool rise(Infection source);

    bool setPosition = false;
    AppliedBonuses bonuses_;

    int totalBullets = 0;
    /// A unit without a magazine never reloads.
    std::optional<int> ammo_;
    int reloadTime_ = 0;
    int ammoUsed = 0;
    int reloadTimeCounter = 0;
    int attackSpeedCounter = 0;
    /// The hit of the running attack has been dealt.
    bool alreadyAttack = false;
    int specialDelayCounter = 0;
    bool specialCancel = false;

    int movementSpeedEffectTime = 0;
    int attackSpeedEffectTime = 0;
    int damagePlusEffectTime = 0;
    int armorPlusEffectTime = 0;
    int invincibleEffectTime = 0;

    UnitStrips strips_;
    EffectIcons iconEffects;
    bool onAnimationSpawn = false;

    int lifeSpanCounter = 0;
    int dieCounter = 0;
    int dyingTimeOutCounter = 0;
    double thrownScale = 0;
    double thrownRotation = 0;
    double thrownGravity = 0;
};

} // namespace game
