/*
 * Measures the world map's clips on the overlay stage, with every numbered area that it finds
 * switched to "infected". Each timed frame is a step, which lets animations advance, and a
 * drawing.
 */
#include "embeddedAssets.h"
#include "platform/overlay/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/assets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using overlay::Clip;

/// The markers are left moving too, which is more than a campaign ever shows at once.
void infect(const Clip& map) {
    // Areas are numbered from 0 without gaps, as the first name that isn't found ends the loop.
    for (int city = 0; Clip* area = map.find("area" + std::to_string(city)); ++city)
        area->gotoAndStop("infected");
}

void WorldMapFrame(benchmark::State& state, const char* className, double scale) {
    assets::mount(embeddedAssets());
    runtime::Application application;
    const auto screen = Clip::create();
    const auto map = Clip::create(className);
    map->setScale(scale);
    infect(*map);
    for (int index = 0; const Clip* continent = map->find("map" + std::to_string(index)); ++index)
        infect(*continent);
    // Later children lie on top, so the ocean comes first and the menu last.
    for (const auto& clip : {Clip::create("MapOcean"), map, Clip::create("ScreenMapMenu")})
        screen->addChild(clip);
    screen->setScale(2);
    screen->x = 88;
    overlay::stage().addChild(screen);

    // The first picture is drawn before timing begins.
    application.draw();
    for (auto _ : state) {
        application.step();
        application.draw();
    }
    screen->removeFromParent();
}
// With the screen's scale of 2, the world ends up at 0.5 x 2 = 1 and the continent at 2.
BENCHMARK_CAPTURE(WorldMapFrame, world, "ScreenWorldMap", 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldMapFrame, continent, "mapClip5", 1.0)->Unit(benchmark::kMillisecond);

} // namespace
