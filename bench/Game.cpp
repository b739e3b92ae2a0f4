/*
 * Gives the benchmarks one game to share and shortcuts to the states that they measure. `shared`
 * starts it and unlocks everything on the first call, `invade` requests a level, and `settle` then
 * waits until the change of screen is over.
 */
#include "Game.h"

#include "game/core/WK_TextureManager.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "game/profile/saveSlots.h"

namespace bench {

using namespace game;

Game::Game() : Driver({.date = runtime::Date{2024, 6, 1}}) {}

Game& Game::shared() {
    static Game* game = nullptr;
    if (!game) {
        game = new Game;
        // The world's tables must be loaded before `openEverything` walks through them.
        game->until("WK_MainMenuState");
        openEverything();
    }
    return *game;
}

void Game::openEverything() {
    WK_World::savedIndex = saveSlots::key(0);
    WK_World::fbOut = true;
    WK_Status& profile = *world().playerStatus;
    profile.newGame();
    profile.gold = 1'000'000;
    profile.armyTutorialDone = 1;
    profile.firstTutorial = static_cast<int>(world().parser->regionsVector.size());
    for (const auto& map : world().parser->mapsVector)
        map->locked = false;
    for (const auto& city : world().parser->regionsVector) {
        city->locked = false;
        city->completed = true;
    }
    for (const auto& squad : world().allSquads)
        squad->requirementRegionAchieved = true;
}

void Game::invade(const std::shared_ptr<WK_RegionMapXML>& city) {
    // The city doesn't name its map, so the map is found by looking for the city's name among each
    // one's regions. Map, region and texture number are set before the state that is to play them
    // is requested.
    for (const auto& map : world().parser->mapsVector)
        for (const auto& entry : map->regions)
            if (entry.text("name") == city->name)
                world().currentWorldMapXML = map;
    world().currentRegionXML = city;
    WK_TextureManager::useTextureNumber = city->useTextureNumber;
    changeTo<WK_VorulentInGameState>();
}

void Game::frame() {
    step();
    application().draw();
}

void Game::settle() {
    until([] { return !WK_GameManager::getInstance().gateMoving(); }, "open gate");
    // One more second of game time, counted in frames.
    step(runtime::framesPerSecond);
}

} // namespace bench
