#include "game/effects/WK_Blood.h"

#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "platform/display/Image.h"

namespace game {
namespace {

constexpr std::string_view splatters[] = {"fxBlood1Splatter", "fxBlood2Splatter"};

/// Drawn for a level's first splatter, and used for all that follow.
std::string_view levelSplatter;

} // namespace

void WK_Blood::stamp(Point point) {
    if (levelSplatter.empty())
        levelSplatter = splatters[randomIndex(std::size(splatters), 1000)];
    display::Image image(WK_TextureDataArray::getFirstFrame(levelSplatter));
    image.moveTo(point);
    world().drawToBackground(image);
}

void WK_Blood::dispose() {
    levelSplatter = {};
}

} // namespace game
