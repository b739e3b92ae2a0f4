#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"
#include "game/level/IntPoint.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class WK_Building;
class WK_Character;
class WK_CharacterDisplay;
class WK_Entity;
struct WK_CharXML;
struct WK_SquadXML;

/// A group of units under one leader, made from a squad record or gathered from risen bodies.
///
/// Squads live in `shared_ptr`s. A squad and its members keep each other alive until it is destroyed, which happens by
/// itself when the last member dies. A resurrected member starts a new life of its destroyed squad.
class WK_Squad : public std::enable_shared_from_this<WK_Squad> {
public:
    /// A squad of risen units has no record.
    explicit WK_Squad(std::shared_ptr<WK_SquadXML> xml = nullptr, std::optional<IntPoint> currentTile = {},
                      int race = 0, Side unitType = Side::player);

    /// Puts the record's members on free tiles by the start tile, or in formation `around` a point if one is given.
    /// A squad that finds no place is destroyed and answers false: the caller must not count it in `squadCounter`.
    bool createSquad(int level = 1, Point around = {});
    /// Puts the members somewhere on the map, as critters.
    void createCritter();
    /// Makes the members as figures for a menu, and gives them in the order of `squadArray`: the leader last.
    std::vector<std::shared_ptr<WK_CharacterDisplay>> createSquadDisplay();
    void updateSquadDisplay(int elapsedTime);

    void addChar(const std::shared_ptr<WK_Character>& unit);
    /// As `addChar`, and the unit leads if the squad is empty.
    void enlist(const std::shared_ptr<WK_Character>& unit);
    void removeChar(const WK_Character& unit);
    /// Destroys the members too. A human squad that `createSquad` placed gives up its place in `squadCounter`.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    /// These two queue a route for the leader, replacing the squad's earlier request of the same kind.
    void findWayToTarget(const std::shared_ptr<WK_Entity>& target);
    void moveTo(Point point, bool aggresive = false);
    /// Serves three target requests and all position requests; the scheduler calls it once a frame.
    static void servePathRequests();
    static void dropPathRequests();

    std::string name;
    std::shared_ptr<WK_SquadXML> xml;
    /// The leader is the last entry at first; when it dies, the first entry takes over.
    std::vector<std::shared_ptr<WK_Character>> squadArray;
    /// Null once destroyed.
    std::shared_ptr<WK_Character> squadLeader;
    /// The building that the squad came out of.
    std::weak_ptr<WK_Building> ownedBy;
    IntPoint currentTile;
    int race = 0;
    Side unitType = Side::player;

private:
    struct TargetRequest {
        std::shared_ptr<WK_Squad> squad;
        std::weak_ptr<WK_Entity> target;
    };
    struct PositionRequest {
        std::shared_ptr<WK_Squad> squad;
        Point point;
        bool aggresive;
    };

    std::vector<std::shared_ptr<WK_CharXML>> memberRecords() const;
    void join(const std::shared_ptr<WK_Character>& unit, bool leads);
    void appoint(const std::shared_ptr<WK_Character>& leader);

    static std::deque<TargetRequest> arrayOfFindTarget;
    static std::deque<PositionRequest> arrayOfFindPos;

    bool destroyed_ = false;
    bool holdsCounterSlot_ = false;
};

} // namespace game
