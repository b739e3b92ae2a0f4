#include "embeddedAssets.h"
#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_Parser.h"
#include "game/level/TileMap.h"
#include "game/level/WK_GameLevel.h"
#include "game/profile/WK_Status.h"
#include "game/profile/WK_StatusEnemy.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/runtime.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

constexpr int frameTime = 1000 / runtime::framesPerSecond;
constexpr std::size_t humanCount = 40;
constexpr std::size_t zombieCount = 20;
/// Long enough for bodies, coins and effects to come and go at their usual rate.
constexpr int warmUpFrames = 20 * runtime::framesPerSecond;

constexpr std::array<std::string_view, 6> humanSquads{"Male Civilian 01", "Female Civilian 01", "Office Worker",
                                                      "Police Officer",   "Army Soldier",       "Archer"};

IntPoint freeTile() {
    const TileMap& map = *world().map;
    for (;;) {
        const IntPoint tile{randomIndex(map.getWidth(), 1000), randomIndex(map.getHeight(), 1000)};
        if (map.isGoodGround(tile))
            return tile;
    }
}

void addHuman() {
    const auto record = world().allSquads.find(humanSquads[randomIndex(humanSquads.size(), 1000)]);
    std::make_shared<WK_Squad>(record, freeTile(), 0, Side::enemy)->createSquad();
}

/// A lone zombie, like one that has risen.
void addZombie() {
    const auto zombie = std::make_shared<WK_Character>(freeTile(), Side::player);
    zombie->copyDataFromXML(world().parser->charParser.things.find("CharZombie01"));
    std::make_shared<WK_Squad>()->enlist(zombie);
    zombie->init();
    zombie->deployAsSoldier(Side::player);
}

void playFrame(runtime::Application& application) {
    while (world().unitListEnemy.size() < humanCount)
        addHuman();
    while (world().unitListPlayer.size() < zombieCount)
        addZombie();
    application.step(1);
    WK_Updater::getInstance().update(frameTime);
}

/// One frame, without drawing, of a city of 16 x 9 tiles in which every loss on either side is replaced at once.
void BattleStep(benchmark::State& state) {
    assets::mount(embeddedAssets());
    runtime::Application application;
    runtime::seedRandom(1);
    if (!world().parser) {
        world().parser = std::make_shared<WK_Parser>();
        world().parser->init();
    }
    world().enemyStatus = std::make_shared<WK_StatusEnemy>();
    world().elapsedTime = frameTime;
    WK_GameLevel::build("LevelTokyo");
    WK_World::squadAllOut = true;
    for (int frame = 0; frame < warmUpFrames; ++frame)
        playFrame(application);

    const int killsBefore = world().playerStatus->counterKills;
    for (auto _ : state)
        playFrame(application);

    const double gameSeconds = static_cast<double>(state.iterations()) / runtime::framesPerSecond;
    state.counters["gameSeconds"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["killsPerGameSecond"] = (world().playerStatus->counterKills - killsBefore) / gameSeconds;
    WK_GameLevel::tearDown();
}
BENCHMARK(BattleStep)->Unit(benchmark::kMicrosecond);

} // namespace
