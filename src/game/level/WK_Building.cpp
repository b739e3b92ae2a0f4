/*
 * Places a building on the grid, then carries it from damage to wreck. `init` blocks the
 * footprint's tiles and derives the pixel geometry from them, and the out point is searched from
 * that result. Afterwards `update` applies the pending damage, redraws the health bar and, at 0
 * health, runs `checkDied`, which subclasses may replace. Death reads the last attacker to settle
 * coins, captures and ownership before `leavePlay` clears it. The footprint's size must be set
 * before `init`, and `xml` before the first picture is drawn.
 */
#include "game/level/WK_Building.h"

#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/lists.h"
#include "game/core/numbers.h"
#include "game/data/WK_BuildingXML.h"
#include "game/data/WK_CharacterRace.h"
#include "game/effects/WK_CoinMagnet.h"
#include "game/effects/WK_VFX.h"
#include "game/level/TileMap.h"
#include "game/level/buildingStates/WK_BuildingState.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "platform/display/Quad.h"
#include "platform/display/Strip.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int effectTime = 1000;
constexpr double healthBarHeight = 5;
/// Flames keep this far below the top of the footprint.
constexpr double flameMargin = 10;
constexpr int maxOutPointCandidates = 11;

struct Bearing {
    std::string_view letters;
    IntPoint step;
};

constexpr std::array<Bearing, 9> bearings{{{"C", {0, 1}},
                                           {"S", {0, 1}},
                                           {"N", {0, -1}},
                                           {"E", {1, 0}},
                                           {"W", {-1, 0}},
                                           {"NE", {1, -1}},
                                           {"SE", {1, 1}},
                                           {"NW", {-1, -1}},
                                           {"SW", {-1, 1}}}};

} // namespace

WK_Building::WK_Building(IntPoint tile) : WK_Entity(tile) {}

WK_Building::~WK_Building() = default;

// The record must not be null. Its size replaces the default of 1 x 1, so this has to run before
// `init` blocks the tiles.
void WK_Building::copyDataFromXML(std::shared_ptr<const WK_BuildingXML> record) {
    xml = std::move(record);
    name = xml->name;
    description = xml->description;
    tileWidth = xml->tileWidth;
    tileHeight = xml->tileHeight;
}

void WK_Building::pushSquadClass(std::shared_ptr<WK_SquadXML> squad) {
    if (squad)
        squadClassVector.push_back(std::move(squad));
}

void WK_Building::pushHeroesClass(std::shared_ptr<WK_SquadXML> squad, int delay) {
    if (squad)
        heroClassVector.push_back({std::move(squad), delay});
}

void WK_Building::initState(std::unique_ptr<WK_BuildingState> behaviour) {
    state = std::move(behaviour);
}

// The order matters: `findOutPoint` needs the centre that `setBuildingTiles` computes, and must
// already see the footprint as blocked.
void WK_Building::init() {
    WK_Entity::init();
    setBuildingTiles();
    outPoint = findOutPoint();
}

// `currentTile` is the bottom-left tile, and rows count upward from it. At tile (4, 7) with a size
// of 2 x 3, columns 4 to 5 and rows 5 to 7 are blocked, and the rectangle's top lies at 5 *
// `tileSize`.
void WK_Building::setBuildingTiles() {
    for (int i = 0; i < tileWidth; ++i)
        for (int j = 0; j < tileHeight; ++j)
            world().map->setWalkable(currentTile.x + i, currentTile.y - j, false);

    const double tileSize = world().tileSize;
    width = tileWidth * tileSize;
    height = tileHeight * tileSize;
    size = toInt(std::min(width, height) / 2);
    collisionRectangle = {currentTile.x * tileSize, (currentTile.y - (tileHeight - 1)) * tileSize, width, height};
    position = collisionRectangle.centre();
    // Depth is sorted by the root's place, so whoever stands below the footprint is drawn in front.
    layerRoot->moveTo({collisionRectangle.x, collisionRectangle.bottom()});
}

/// The tile just outside the footprint in the direction of `step`, level with its middle where the step is 0.
IntPoint WK_Building::tileBeside(IntPoint step) const {
    const int tileSize = world().tileSize;
    // The centre's tile serves for whichever axis has a step of 0. For a building of 3 x 2 at (4,
    // 7), the step (1, 0) gives x = 7, just past columns 4 to 6, and leaves y at the centre's row,
    // 7.
    IntPoint tile{toInt(position.x / tileSize), toInt(position.y / tileSize)};
    if (step.x != 0)
        tile.x = currentTile.x + (step.x < 0 ? -1 : tileWidth);
    if (step.y != 0)
        tile.y = currentTile.y + (step.y < 0 ? -tileHeight : 1);
    return tile;
}

// Walks outward from the chosen side until it meets good ground, testing at most 11 tiles. Unknown
// letters, a walk off the grid or 11 failures give the tile below the footprint, which is itself
// not tested.
IntPoint WK_Building::findOutPoint() const {
    const IntPoint below = tileBeside({0, 1});
    const auto bearing = std::ranges::find(bearings, std::string_view(wayPoint), &Bearing::letters);
    if (bearing == bearings.end())
        return below;

    const TileMap& map = *world().map;
    // With "C" the first candidate is the building's own tile. `init` has just blocked it, so the
    // walk goes on downward.
    IntPoint tile = wayPoint == "C" ? currentTile : tileBeside(bearing->step);
    for (int candidates = 1; !map.isGoodGround(tile); ++candidates) {
        WK_Warning::show("Pasang waypoint " + name + " belom bener, melewati tanah");
        tile = tile + bearing->step;
        if (candidates == maxOutPointCandidates || map.outOfBoundsCheck(tile))
            return below;
    }
    return tile;
}

// The strip is made on the first call and reused after that. It is raised by its own height so
// that its bottom edge rests on the layer's origin, and the frame number is shifted because the
// strip counts from 0.
void WK_Building::drawToBitmap(int frameNum) {
    if (!picture_) {
        picture_ = std::make_shared<display::Strip>(WK_TextureDataArray::getFrames(xml->buildingClipClass));
        picture_->y = -picture_->height();
        layerImage->addChild(picture_);
    }
    picture_->setCurrentFrame(frameNum - 1);
}

void WK_Building::update(int elapsedTime) {
    calculateDamage();
    drawHealthBar(0, elapsedTime);
    if (die)
        checkDied();
}

void WK_Building::calculateDamage() {
    // Negative damage heals, but not beyond the initial health: at 90 of 100, a value of -20 gives
    // min(110, 100) = 100.
    if (health > 0 && damageTaken.value != 0)
        health = std::min(health - damageTaken.value, initialHealth);
    if (health <= 0) {
        die = true;
        killedBy = damageTaken.by;
    }
}

void WK_Building::layOutHealthBar(int) {
    if (width == 0 || height == 0) {
        hideHealthBar();
        return;
    }
    // The bar takes half the footprint's width and is centred: a width of 80 gives a bar of 40
    // that starts at 20. Later calls change only its length.
    const double barWidth = toInt(width / 2);
    const Rect bar{(width - barWidth) / 2, 0, barWidth, healthBarHeight};
    if (!healthBar)
        createHealthBar(bar, bar);
    healthBar->setWidth(healthBarWidth(barWidth));
}

// The wreck frame comes first because `explode` needs the picture, which may not exist yet. The
// building joins the wrecks after `leavePlay`, which would otherwise take it out of that list
// again.
void WK_Building::checkDied() {
    drawToBitmap(wreckFrame);
    explode(1, picture_->width() / 2, 0);
    creditDestroyer();
    leavePlay();
    world().buildingListDestroyed.push_back(sharedAs<WK_Building>());
    if (WK_World::fireOn) {
        addFlame();
        addFlame();
    }
}

void WK_Building::explode(double explosionScale, double centreX, double lift) {
    const auto clip = WK_VFX::start("fxExplosion", effectTime, explosionScale)->clip;
    clip->x += centreX;
    clip->y -= lift;
    layerSmoke->addChild(clip);
    world().playExploSound();
}

// A live attacker's side takes precedence over `killedBy`, which decides only when the attacker is
// gone. The capture is counted before `ownedBy` changes, since `countCapture` has to see the old
// owner.
void WK_Building::creditDestroyer() {
    const auto attacker = lastAttacker.lock();
    const Side destroyer = attacker ? attacker->ownedBy : killedBy;
    if (destroyer == Side::player && bonus > 0 && numOfCoins > 0)
        WK_CoinMagnet::drop(position, bonus, numOfCoins);
    if (destroyer == Side::player || !attacker)
        countCapture(destroyer);

    if (attacker)
        race = attacker->race;
    else
        race = destroyer == Side::player ? world().playerRace : WK_CharacterRace::NEUTRAL;
    ownedBy = destroyer;
}

// The old owner matters only when someone other than the player destroys the building: the loss of
// a player's building turns 3 captures into 2, that of a neutral one leaves 3.
void WK_Building::countCapture(Side destroyer) {
    int& captured = world().playerStatus->counterBuildingCaptured;
    if (destroyer == Side::player)
        ++captured;
    else if (ownedBy == Side::player)
        --captured;
}

void WK_Building::leavePlay() {
    health = 0;
    lastAttacker.reset();
    state.reset();
    hideHealthBar();
    removeFromList();
}

void WK_Building::addFlame() {
    const auto clip = WK_VFX::start("fxFlameAnim", effectTime, 1, true)->clip;
    clip->x = randomBelow(width, 1000);
    // Height is subtracted because y grows downward.
    clip->y -= randomBelow(height - flameMargin, 1000);
    layerSmoke->addChild(clip);
}

// Goes through all six lists, because `creditDestroyer` may already have changed `ownedBy`, so the
// side no longer tells which list holds the building.
void WK_Building::removeFromList() {
    WK_World& level = world();
    for (BuildingList* list : {&level.buildingListPlayer, &level.buildingListEnemy, &level.buildingListNeutral,
                               &level.buildingListDestroyed, &level.castleListPlayer, &level.castleListEnemy})
        removeFrom(*list, this);
}

void WK_Building::destroy() {
    WK_Entity::destroy();
    state.reset();
    squadArray.clear();
    removeFromList();
}

} // namespace game
