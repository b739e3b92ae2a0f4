#include "embeddedAssets.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/Artwork.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/assets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using overlay::Clip;

/// A backdrop covered with panels, slots and buttons, on the stage for as long as it lives.
class DenseScreen {
public:
    DenseScreen() {
        assets::mount(embeddedAssets());
        screen->setScale(2);
        screen->x = 88;
        addGrid("Backdrop", 1, 1, {});
        addGrid("Panel", 3, 3, {140, 100});
        addGrid("Slot", 10, 4, {46, 46});
        addGrid("Button", 5, 4, {96, 80});
        overlay::stage().addChild(screen);
    }
    ~DenseScreen() { screen->removeFromParent(); }

    runtime::Application application;
    std::shared_ptr<Clip> screen = Clip::create();

private:
    void addGrid(const char* className, int columns, int rows, Point pitch) {
        for (int cell = 0; cell < columns * rows; ++cell) {
            const auto [row, column] = std::div(cell, columns);
            const auto clip = Clip::create(className);
            clip->moveTo({column * pitch.x, row * pitch.y});
            screen->addChild(clip);
        }
    }
};

/// The argument is the screen's opacity in percent.
void OverlayFrame(benchmark::State& state) {
    DenseScreen dense;
    dense.screen->alpha = static_cast<double>(state.range()) / 100;
    for (auto _ : state)
        dense.application.draw();
}
BENCHMARK(OverlayFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

/// The frame in which nothing is cached yet.
void OverlayFirstFrame(benchmark::State& state) {
    DenseScreen dense;
    for (auto _ : state) {
        overlay::trimRasterCache(0);
        dense.application.draw();
    }
}
BENCHMARK(OverlayFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
