/*
 * Turns the objects of a level into buildings and towers that stand in the world. For each object,
 * buildObject makes a tower or a building, fills it from its record and then from the level's
 * properties, and only then initialises, draws and lists it. The behaviour is chosen by side on
 * the way: player and neutral objects get theirs here, enemy ones do not. A castle also enters its
 * side's castle list, and the player's moves the view.
 */
#include "game/level/levelObjects.h"

#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/data/WK_CharacterRace.h"
#include "game/data/WK_Parser.h"
#include "game/level/LevelFile.h"
#include "game/level/WK_Tower.h"
#include "game/level/buildingStates/WK_BuildingNeutralState.h"
#include "game/level/buildingStates/WK_BuildingNeutralTowerState.h"
#include "game/level/buildingStates/WK_BuildingPlayerState.h"
#include "game/level/buildingStates/WK_BuildingPlayerTowerState.h"
#include "game/profile/WK_Status.h"
#include "platform/display/Node.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

// For a building whose level gives no usable health.
constexpr double defaultHealth = 1222;
constexpr int intactFrame = 1;
constexpr int lockedTowerFrame = 3;

std::shared_ptr<WK_SquadXML> findSquad(const std::string& name) {
    auto record = world().parser->squadParser.things.find(name);
    if (!record)
        runtime::trace("No squad is called " + name);
    return record;
}

void readSquads(WK_Building& building, const LevelProperties& properties) {
    for (const std::string& name : properties.list("squads"))
        building.pushSquadClass(findSquad(name));
    const auto heroes = properties.list("heroes");
    const auto delays = properties.integers("heroesDelay");
    // Heroes and delays pair up by position; with three heroes and two delays, the third is left
    // out.
    for (std::size_t hero = 0; hero < std::min(heroes.size(), delays.size()); ++hero)
        building.pushHeroesClass(findSquad(heroes[hero]), delays[hero]);
}

std::shared_ptr<WK_Building> makeTower(IntPoint tile, const LevelProperties& properties, Side side) {
    auto tower = std::make_shared<WK_Tower>(tile);
    tower->attackRange = properties.integer("attackRange");
    tower->attackDelay = properties.integer("attackDelay");
    tower->bulletName = properties.text("bulletName");
    tower->damage = properties.integer("damage");
    tower->goldGained = properties.integer("goldGained");
    tower->xOffset = properties.integer("xOffset");
    tower->yOffset = properties.integer("yOffset");
    if (side == Side::player) {
        const WK_Status& status = *world().playerStatus;
        // A locked tower holds its fire in WK_BuildingPlayerTowerState.
        tower->locked = true;
        // Both bonuses are shares, rounded up in the player's favour: 0.25 turns a delay of 1001
        // into 750 and damage of 10 into 13.
        tower->attackDelay -= ceilToInt(tower->attackDelay * status.bonusTowerAttackSpeed);
        tower->damage += ceilToInt(tower->damage * status.bonusTowerDamage);
        tower->initState(std::make_unique<WK_BuildingPlayerTowerState>(*tower));
    } else if (side == Side::enemy) {
        properties.read("destroyable", tower->destroyable);
        properties.read("castle", tower->castle);
    } else {
        tower->initState(std::make_unique<WK_BuildingNeutralTowerState>(*tower));
    }
    return tower;
}

std::shared_ptr<WK_Building> makeBuilding(IntPoint tile, const LevelProperties& properties, Side side) {
    auto building = std::make_shared<WK_Building>(tile);
    properties.read("destroyable", building->destroyable);
    if (side != Side::neutral)
        properties.read("castle", building->castle);
    // The player's castle offers the squads held by the world, so the level's squads and heroes
    // are not read for it. `castle` has to be read before this.
    if (side == Side::player && building->castle == 1) {
        for (const auto& squad : world().playerSquad)
            building->pushSquadClass(squad);
    } else {
        readSquads(*building, properties);
    }
    // The rest concerns summoning, which WK_BuildingPlayerState never does.
    if (side == Side::player) {
        building->initState(std::make_unique<WK_BuildingPlayerState>(*building));
        return building;
    }
    building->summonDelay = properties.integer("summonDelay");
    building->squadAllowed = properties.integer("squadAllowed");
    if (side == Side::neutral)
        building->initState(std::make_unique<WK_BuildingNeutralState>(*building));
    return building;
}

void readCommonFields(WK_Building& building, const LevelObject& object) {
    const LevelProperties& properties = object.properties;
    properties.read("numOfCoins", building.numOfCoins);
    properties.read("bonus", building.bonus);
    building.goldRegen = properties.integer("gold");
    building.goldDelay = properties.integer("goldDelay");
    properties.read("wayPoint", building.wayPoint);
    if (!properties.has("wayPoint"))
        WK_Warning::show("Belom pasang waypoint " + object.type + " " + building.name);
}

void setUpForPlayer(WK_Building& building, const LevelProperties& properties) {
    const double health =
        building.castle == 1 ? world().playerStatus->initialCastleHealth : parseNumber(properties.text("health"));
    // The comparison is false for NaN as well, so an unreadable, zero or negative health takes the
    // default.
    building.initialHealth = health > 0 ? health : defaultHealth;
    building.race = world().playerRace;
}

void setUpForOthers(WK_Building& building, const LevelProperties& properties, Side side) {
    const double health = parseNumber(properties.text("health"));
    // Here a health of 0 written in the level stands; only an absent or unreadable one takes the
    // default.
    building.initialHealth = properties.has("health") && !std::isnan(health) ? health : defaultHealth;
    building.level = properties.integer("level");
    building.race = WK_CharacterRace::NEUTRAL;
    // The world's enemy race is set along with it, so the last enemy building read decides it.
    if (side == Side::enemy)
        building.race = world().enemyRace = WK_CharacterRace::StringParser(properties.text("race"));
}

void enlistCastle(const std::shared_ptr<WK_Building>& castle) {
    if (castle->ownedBy == Side::enemy) {
        world().castleListEnemy.push_back(castle);
        return;
    }
    // A later castle replaces this one, though the list keeps both.
    world().playerCastle = castle;
    world().castleListPlayer.push_back(castle);
    // Puts the castle's tile at mid-screen: tile 15 of 40 pixels on a stage 800 wide moves the
    // layer to 400 - 600 = -200. checkMapOutOfBound has to follow, so that it works on the new
    // place.
    world().layerInGame->moveTo({WK_World::stageScreenWidth / 2.0 - castle->currentTile.x * world().tileSize,
                                 WK_World::stageScreenHeight / 2.0 - castle->currentTile.y * world().tileSize});
    world().checkMapOutOfBound();
}

void buildObject(const LevelObject& object, Side side) {
    const auto record = world().parser->buildingParser.things.find(object.name);
    if (!record) {
        runtime::trace("No building is called " + object.name);
        return;
    }
    const LevelProperties& properties = object.properties;
    // The mere presence of `kind` makes a tower; its value is not read here.
    const bool isTower = properties.has("kind");
    const auto building = (isTower ? makeTower : makeBuilding)(world().screenToMap(object.position), properties, side);
    // The level's common properties are read after the record, so they win where both set a field.
    building->copyDataFromXML(record);
    readCommonFields(*building, object);
    if (side == Side::player)
        setUpForPlayer(*building, properties);
    else
        setUpForOthers(*building, properties, side);

    building->init();
    building->setOwnedBy(side);
    building->drawToBitmap(isTower && side == Side::player ? lockedTowerFrame : intactFrame);
    world().buildingList(side).push_back(building);
    if (building->castle == 1)
        enlistCastle(building);
}

} // namespace

void buildLevelObjects(const std::vector<LevelObject>& objects) {
    constexpr std::pair<std::string_view, Side> owners[] = {
        {"player", Side::player}, {"enemy", Side::enemy}, {"neutral", Side::neutral}};
    // Sides come in the order of `owners`, whatever the order of the objects; a type that is none
    // of the three is passed over.
    for (const auto& [type, side] : owners)
        for (const LevelObject& object : objects)
            if (object.type == type)
                buildObject(object, side);
}

} // namespace game
