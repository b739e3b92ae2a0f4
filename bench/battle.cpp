#include "Blits.h"
#include "Game.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/data/WK_Parser.h"
#include "game/level/TileMap.h"
#include "game/profile/WK_Status.h"
#include "game/units/WK_Character.h"
#include "game/units/WK_Squad.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace game;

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

void stepBattle(Game& game) {
    while (world().unitListEnemy.size() < humanCount)
        addHuman();
    while (world().unitListPlayer.size() < zombieCount)
        addZombie();
    game.step();
}

/// A campaign level of 16 x 9 tiles, with its HUD and bar, in which every loss on either side is replaced at once.
Game& startBattle() {
    Game& game = Game::shared();
    runtime::seedRandom(1);
    Game::invade(world().parser->regionsVector.find("Tokyo"));
    game.settle();
    game.press("BlindWarning");
    WK_World::squadAllOut = true;
    for (int frame = 0; frame < warmUpFrames; ++frame)
        stepBattle(game);
    game.application().draw();
    return game;
}

/// One frame without drawing. The rate of game seconds is how many times faster than real time it runs.
void BattleStep(benchmark::State& state) {
    Game& game = startBattle();
    const int killsBefore = world().playerStatus->counterKills;
    for ([[maybe_unused]] auto _ : state)
        stepBattle(game);

    const double gameSeconds = static_cast<double>(state.iterations()) / runtime::framesPerSecond;
    state.counters["gameSeconds"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["killsPerGameSecond"] = (world().playerStatus->counterKills - killsBefore) / gameSeconds;
}
BENCHMARK(BattleStep)->Unit(benchmark::kMicrosecond);

void BattleFrame(benchmark::State& state) {
    Game& game = startBattle();
    for ([[maybe_unused]] auto _ : state) {
        stepBattle(game);
        game.application().draw();
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The yardstick for `BattleFrame`: only what SDL needs for the textured rectangles of each of its frames.
void BareBlit(benchmark::State& state) {
    Game& game = startBattle();
    double rectangles = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        stepBattle(game);
        const Blits blits([&] { game.application().draw(); });
        rectangles += static_cast<double>(blits.size());
        state.ResumeTiming();
        blits.replay();
    }
    state.counters["rectangles"] = {rectangles, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BareBlit)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace bench
