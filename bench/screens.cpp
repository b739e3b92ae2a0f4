/*
 * Measures a step and a drawing of the laboratory and world map screens in the shared game. Each
 * benchmark lists the buttons to press, and `measureFrames` walks there from the world map before
 * it starts timing.
 */
#include "Game.h"
#include "game/worldmap/WK_WorldMapState.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

/// Steps and draws the screen that these presses lead to from the world map.
void measureFrames(benchmark::State& state, std::initializer_list<const char*> presses) {
    Game& game = Game::shared();
    // The game is shared, so an earlier benchmark may have left it on another screen.
    game::changeTo<game::WK_WorldMapState>();
    game.settle();
    for (const char* path : presses) {
        game.press(path);
        game.settle();
    }
    // Drawn once untimed, so that the work of a first picture stays out of the measurement.
    game.frame();
    for ([[maybe_unused]] auto _ : state)
        game.frame();
}

void LabFrame(benchmark::State& state, std::initializer_list<const char*> presses) {
    measureFrames(state, presses);
}
BENCHMARK_CAPTURE(LabFrame, zombies, {"armyButton"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LabFrame, supports, {"armyButton", "spellTab"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LabFrame, upgrades, {"armyButton", "passiveTab"})->Unit(benchmark::kMillisecond);

void WorldMapFrame(benchmark::State& state, std::initializer_list<const char*> presses) {
    measureFrames(state, presses);
}
BENCHMARK_CAPTURE(WorldMapFrame, world, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldMapFrame, continent, {"ScreenWorldMap/map0"})->Unit(benchmark::kMillisecond);
// The presses build on each other: the continent has to be open and settled before its city can be
// pressed.
BENCHMARK_CAPTURE(WorldMapFrame, city, {"ScreenWorldMap/map0", "mapClip0/level0"})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
