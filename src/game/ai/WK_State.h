#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"
#include "game/level/IntPoint.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace game {

class AStar;
class TileMap;
class WK_Building;
class WK_Character;
class WK_Entity;

/// The base of the units' minds. A subclass decides what its unit does in a frame; this class holds the steps that
/// those decisions are made of: walking, seeing, keeping to the squad, fighting and fleeing.
///
/// A unit owns its state, which refers back to it plainly. A state may replace itself during `update`, so the caller
/// keeps it alive for the call. The sources are in `state/`.
class WK_State {
public:
    /// The share of this frame's path budget that is spent. The scheduler clears it at the end of every frame.
    static inline int numOfAStarCounter = 0;

    explicit WK_State(WK_Character& unit) : char_(unit) {}
    WK_State(const WK_State&) = delete;
    WK_State& operator=(const WK_State&) = delete;
    virtual ~WK_State() = default;

    /// Drops the path search that all units share, and with it its snapshot of the level.
    static void destroyAStar();

    virtual void update(int elapsedTime) = 0;

    /// Routes the unit to its goal tile and starts it walking. Refused when the frame's budget is spent.
    bool findPathToGoal();

protected:
    enum class Life { living, dying };
    using Candidates = std::vector<const std::shared_ptr<WK_Character>*>;

    /// How far a leader strolls: it picks a tile less than this many tiles away on each axis.
    static constexpr int strollRange = 6;

    static const TileMap& map();

    /// Looks for whatever this kind of unit takes as a target.
    virtual void searchTarget() {}

    // Movement
    void findPath();
    void moveToNextTile();
    bool waitForIdle(int elapsedTime);
    /// One attempt, outside the path budget, to walk to a tile less than `range` tiles away on each axis; with a
    /// range of 0, to a tile anywhere on the map.
    bool findRandomTile(int range, bool withCost);
    bool strollOrIdle(int range = strollRange);
    void strollWithPauses(int elapsedTime);
    /// Heads one tile away from the target.
    void flee();
    void seekEvenWhileBlocked(const std::shared_ptr<WK_Building>& target);
    void forceSeek(const WK_Entity& target);
    void walkToLure();
    void forgetSavedTile();

    // Targets
    bool roadIsBlocked(const WK_Entity& target, bool withCost = false, double heightOffset = 0) const;
    /// The units of a side in the unit's area and the eight around it; valid until the next gathering.
    const Candidates& getArrayTargeted(Side side, Life life) const;
    void searchEnemy(Side side, Life life = Life::living);
    void searchEnemyToHeal(Side side);
    void searchFurthestEnemy();
    /// A healer looks for the wounded among `friends`, anyone else for each of `foes` in turn. A hero whose special
    /// is ready first looks for what the special needs; `bodies` are the sides whose dead it can raise.
    void searchAsSoldier(Side friends, std::initializer_list<Side> foes, std::initializer_list<Side> bodies);
    bool isTargetInAttackRange() const;
    bool isBuildingInAttackRange() const;
    /// Measures the distance to the target; a leader gives up one that is out of sight, and says so.
    bool loseSightOfTarget();
    /// Forgets everything else and takes this target.
    void take(std::shared_ptr<WK_Character> target);
    /// Drops a target that is no longer worth having, and says so.
    bool targetDied();
    bool buildingCaptured();

    // The squad
    /// Null when the unit leads, or has nobody to follow.
    const WK_Character* leaderToFollow() const;
    void calculateDistanceToLeader(const WK_Character& leader);
    /// Marks a member that has just strayed from its leader, and says so.
    bool noticeFallingBehind();
    void followLeader(const WK_Character& leader);
    /// What a member does for its squad before it thinks of itself. True when that takes up the frame.
    bool keepWithSquad();
    /// Whether a member that has fallen behind a standing leader has reason to stay where it is.
    virtual bool hasReasonToStayBehind() const { return holdsAnyTarget(); }

    // Conduct that several kinds share
    bool holdsAnyTarget() const;
    bool isTaunting() const;
    void attack();
    /// Goes on toward the ordered point, unless the unit holds a target: then the order is given up.
    void walkUnlessTargetHeld();
    /// Drops the target and goes on toward the ordered point.
    void walkHeedlessly();
    /// Drops, attacks or, with `mayChase`, approaches the target.
    void fightTarget(bool mayChase);
    void runFromTarget();
    /// Walks on unless the unit holds a target and is still calm: then it stops and panics, and the answer is true.
    bool walkUnlessStartled();

    WK_Character& char_;
    /// This keeps its last value when the target is dropped, and later searches compare against it.
    double distanceToNearestTarget = 10000;

private:
    IntPoint drawTile(int range) const;
    bool routeTo(IntPoint goal, bool withCost);
    void aimAtNextTile();
    void endRoute();
    bool leaveBadGround();
    void stepToward(Point point);
    void chaseByRoute(const WK_Entity& target);
    void forceSeekToLeader(const WK_Character& leader);

    bool isSpecialAimed() const;
    bool isWithinReach(const WK_Character& target, double distance) const;
    bool canGetAt(const WK_Character& target, double distance) const;
    void calculateDistanceToNearestTarget();
    bool isTargetTooFar() const;
    bool isTargetSpent() const;
    void stopForTarget();
    void searchPlainly(Side friends, std::initializer_list<Side> foes);
    void searchForSpecial(Side friends, std::initializer_list<Side> foes, std::initializer_list<Side> bodies);

    bool isTooFarFromLeader(double scale = 1) const;
    void takeForcedTarget(const WK_Character& leader);
    void lookAroundBeside(const WK_Character& leader);
    void fallInWith(const WK_Character& leader);
    void steerToward(const WK_Character& leader);

    static std::unique_ptr<AStar> aStar;

    bool ableToRandom = true;
    int idleCounter = 0;
    int idleMaxCounter = 0;
    int distanceToLeader = 0;
};

} // namespace game
