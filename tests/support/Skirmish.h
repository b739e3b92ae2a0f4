#pragma once

#include "game/core/WK_Math.h"
#include "game/level/WK_Building.h"
#include "game/profile/WK_StatusEnemy.h"
#include "support/Arena.h"

namespace game {

/// The arena with walls, buildings, and fighters whose minds a test chooses.
class Skirmish : public Arena {
protected:
    using Unit = std::shared_ptr<WK_Character>;

    static constexpr int frameTime = 33;

    Skirmish() { world().enemyStatus = std::make_shared<WK_StatusEnemy>(); }

    /// 100 health, 10 damage, size 8, reach 9, sight 100 and 60 px/s.
    static Record fighterRecord() {
        return define("Fighter", {{"attackRange", "9"}, {"moveSpeed", "60"}, {"lineOfSight", "100"}});
    }

    /// Places a fighter with that mind: as the leader of a squad of its own, or as a member of `leader`'s.
    template <class State = Mindless>
    static Unit enter(Side side, Point position, const Unit& leader = nullptr) {
        auto unit = std::make_shared<WK_Character>(world().screenToMap(position), side, position.x, position.y);
        unit->copyDataFromXML(fighterRecord());
        (leader ? leader->squad : std::make_shared<WK_Squad>(nullptr, unit->currentTile, 0, side))->enlist(unit);
        unit->init();
        unit->state = std::make_shared<State>(*unit);
        world().unitList(side).push_back(unit);
        unit->checkArea();
        return unit;
    }

    /// A destroyable building of 2 x 1 tiles and 1 health, whose bottom-left tile is `tile`.
    template <class Building = WK_Building>
    static std::shared_ptr<Building> build(IntPoint tile, Side side = Side::enemy, const std::string& wayPoint = "S",
                                           IntPoint footprint = {2, 1}) {
        auto building = std::make_shared<Building>(tile);
        building->copyDataFromXML(std::make_shared<WK_BuildingXML>(
            WK_BuildingXML{.name = "Car", .tileWidth = footprint.x, .tileHeight = footprint.y}));
        building->wayPoint = wayPoint;
        building->destroyable = 1;
        building->initialHealth = 1;
        building->ownedBy = side;
        building->init();
        world().buildingList(side).push_back(building);
        return building;
    }

    static void wall(std::initializer_list<IntPoint> tiles) {
        for (const IntPoint tile : tiles)
            world().map->setWalkable(tile.x, tile.y, false);
    }

    static void teleport(const Unit& unit, Point position) {
        unit->position = position;
        unit->currentTile = world().screenToMap(position);
        unit->checkArea();
    }

    /// One step of a unit's mind, and of nothing else.
    static void think(const Unit& unit, int elapsedTime = frameTime) {
        world().elapsedTime = elapsedTime;
        std::shared_ptr(unit->state)->update(elapsedTime);
    }

    static double gap(const WK_Entity& a, const WK_Entity& b) { return WK_Math::distance(a.position, b.position); }
};

} // namespace game
