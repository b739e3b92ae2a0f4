#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/Artwork.h"
#include "platform/runtime/internal/overlayHost.h"
#include "platform/runtime/runtime.h"

namespace platform::overlay::host {
namespace {

/// The cache of pictures grows with the screen, up to a limit.
constexpr std::size_t cachedScreens = 2;
constexpr std::size_t mostCachedBytes = 24 << 20;

} // namespace

void pointerDown(Point position) {
    stage().pointerDown(position);
}

void pointerMove(Point position) {
    stage().pointerMove(position);
}

void pointerUp(Point position) {
    stage().pointerUp(position);
}

void pointerLeave() {
    stage().pointerLeave();
}

void textInput(std::string_view text) {
    stage().typeText(text);
}

void keyDown(runtime::Key key) {
    if (key == runtime::Key::enter)
        stage().pressEnter();
    else if (key == runtime::Key::backspace)
        stage().pressBackspace();
}

void step() {
    stage().advanceFrame();
}

void draw() {
    const auto [width, height] = runtime::screenSize();
    DrawList list;
    stage().collect(list, {.window = {0, 0, static_cast<double>(width), static_cast<double>(height)}});
    // Before the new pictures are painted, so that they can take the place of the old.
    trimRasterCache(std::min(cachedScreens * width * height * sizeof(std::uint32_t), mostCachedBytes));
    list.present();
}

} // namespace platform::overlay::host
