/*
 * Compares the cost of drawing a crowd of sprites through the display tree with that of copying
 * similar rectangles through SDL alone. Both benchmarks use the same bitmaps, places and zoom, but
 * only `SpriteFrame` mirrors every other sprite.
 */
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/internal/graphics.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int spriteCount = 150;
// It scales the ground's 512 x 288 to 1136 x 639.
constexpr double zoom = 1136.0 / 512;

display::Bitmap ground() {
    return {512, 288, 0xff408040};
}

display::Bitmap sprite() {
    display::Bitmap figure(24, 32);
    // The filled part leaves a margin of 5 at either side and 2 above and below.
    figure.copy(display::Bitmap(14, 28, 0xffc08060), {0, 0, 14, 28}, {5, 2});
    return figure;
}

// Scatters the sprites the same way in every run. Index 13 gives x = 24 + 481 % 460 = 45 and y =
// 689 % 250 = 189. With x from 24 to 483 and y below 250, a figure of 24 x 32 fits on the ground
// to either side of its place.
Point placeOf(int index) {
    return {static_cast<double>(24 + index * 37 % 460), static_cast<double>(index * 53 % 250)};
}

/// A level's picture under a crowd, half of it mirrored, drawn by the battlefield tree.
void SpriteFrame(benchmark::State& state) {
    runtime::Application application;
    const auto camera = std::make_shared<display::Node>();
    camera->setScale(zoom);
    const auto background = std::make_shared<display::Image>(display::Texture(ground()));
    background->blending = false;
    camera->addChild(background);
    const display::Texture texture(sprite());
    for (int index = 0; index < spriteCount; ++index) {
        const auto image = std::make_shared<display::Image>(texture);
        image->moveTo(placeOf(index));
        image->scaleX = index % 2 ? -1 : 1;
        camera->addChild(image);
    }

    display::stage().addChild(camera);
    for (auto _ : state)
        application.draw();
    // The stage outlives this function, which the library may call several times, and a crowd left
    // behind would be drawn again in the next run.
    camera->removeFromParent();
}
BENCHMARK(SpriteFrame)->Unit(benchmark::kMillisecond);

/// The same rectangles straight through SDL.
void SpriteBlit(benchmark::State& state) {
    // Declared first, so that it is destroyed after the textures.
    const runtime::Application application;
    SDL_Renderer* renderer = runtime::internal::renderer();
    runtime::internal::GpuTexture background(ground());
    runtime::internal::GpuTexture figure(sprite());
    SDL_SetTextureBlendMode(background.get(), SDL_BLENDMODE_NONE);
    const auto copy = [&](runtime::internal::GpuTexture& texture, Point at) {
        // The place is in the ground's units, so it is multiplied by the zoom as well as the size.
        const Matrix placement{zoom, 0, 0, zoom, at.x * zoom, at.y * zoom};
        const SDL_Rect target = runtime::internal::toPixels(placement.apply(texture.pixels().rect()));
        SDL_RenderCopy(renderer, texture.get(), nullptr, &target);
    };
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        copy(background, {});
        for (int index = 0; index < spriteCount; ++index)
            copy(figure, placeOf(index));
        SDL_RenderPresent(renderer);
    }
}
BENCHMARK(SpriteBlit)->Unit(benchmark::kMillisecond);

} // namespace
