#pragma once

#include "game/units/WK_Entity.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Strip;
}

namespace game {

class WK_BuildingState;
class WK_Squad;
struct WK_BuildingXML;
struct WK_SquadXML;

/// An object that the level places on the map: a spawn point, a car, a castle. It blocks the tiles it stands on,
/// from `currentTile` rightward and upward, and has an out point beside it where squads appear and attackers go.
///
/// The level builder fills in the fields, calls `init` and puts it into its side's list. At 0 health it explodes and
/// moves to the list of wrecks, where it stays until the level's end destroys it.
class WK_Building : public WK_Entity {
public:
    struct Hero {
        std::shared_ptr<WK_SquadXML> squad;
        int delay = 0;
    };

    explicit WK_Building(IntPoint tile);
    ~WK_Building() override;

    void copyDataFromXML(std::shared_ptr<const WK_BuildingXML> record);
    /// A missing record is left out.
    void pushSquadClass(std::shared_ptr<WK_SquadXML> squad);
    void pushHeroesClass(std::shared_ptr<WK_SquadXML> squad, int delay);
    void initState(std::unique_ptr<WK_BuildingState> behaviour);

    void init() override;
    void update(int elapsedTime) override;
    void destroy() override;
    IntPoint approachTile() const override { return outPoint; }

    /// Shows a frame of the picture, counted from 1: intact, then wrecked.
    void drawToBitmap(int frameNum = 1);

    std::shared_ptr<const WK_BuildingXML> xml;
    int tileWidth = 1;
    int tileHeight = 1;
    /// The footprint in pixels; `position` is its centre.
    Rect collisionRectangle;
    double width = 1;
    double height = 1;

    /// The compass letters of the side on which the out point lies, or "C" for the building's own tile.
    std::string wayPoint = "S";
    IntPoint outPoint;

    int castle = 0;
    int destroyable = 0;
    /// The player's soldiers ignore a locked building.
    bool locked = false;
    /// The wreck bursts into `numOfCoins` coins that are worth `bonus` together.
    int bonus = 0;
    int numOfCoins = 0;

    /// The live squads that came from here.
    std::vector<std::shared_ptr<WK_Squad>> squadArray;

    /// The building keeps its behaviour, but `update` does not step it; the fields below feed it.
    std::unique_ptr<WK_BuildingState> state;
    std::vector<std::shared_ptr<WK_SquadXML>> squadClassVector;
    std::vector<Hero> heroClassVector;
    int squadAllowed = 3;
    int summonDelay = 1000;
    int goldRegen = 0;
    int goldDelay = 0;

protected:
    static constexpr int wreckFrame = 2;

    virtual void checkDied();
    /// `lift` is how far above the footprint's bottom edge the explosion stands.
    void explode(double explosionScale, double centreX, double lift);
    /// Counts a capture for the player, or takes one back when the player has lost the building.
    void countCapture(Side destroyer);
    void leavePlay();

private:
    void setBuildingTiles();
    IntPoint tileBeside(IntPoint step) const;
    IntPoint findOutPoint() const;
    void calculateDamage();
    void layOutHealthBar(int offset) override;
    void creditDestroyer();
    void addFlame();
    void removeFromList();

    std::shared_ptr<display::Strip> picture_;
};

} // namespace game
