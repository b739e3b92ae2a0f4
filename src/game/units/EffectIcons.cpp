/*
 * Keeps a unit's effect icons in a list and on a layer in step. Adding and removing both end in a
 * new layout, so the row has no gaps and stays centred. `attach` must come first, as the layout
 * uses the layer.
 */
#include "game/units/EffectIcons.h"

#include "game/core/WK_TextureDataArray.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double iconSpacing = 16;
constexpr double rowY = -15;

} // namespace

void EffectIcons::attach(std::shared_ptr<display::Node> layer, int yOffset) {
    layer_ = std::move(layer);
    yOffset_ = yOffset;
}

void EffectIcons::add(Effect effect, const char* frames) {
    // An effect applied again gets one icon, not two, and moves to the end.
    remove(effect);
    row_.push_back({effect, std::make_shared<display::Image>(WK_TextureDataArray::getFirstFrame(frames))});
    layer_->addChild(row_.back().picture);
    rearrangeEffects();
}

void EffectIcons::remove(Effect effect) {
    const auto icon = std::ranges::find(row_, effect, &Icon::effect);
    if (icon == row_.end())
        return;
    icon->picture->removeFromParent();
    row_.erase(icon);
    rearrangeEffects();
}

void EffectIcons::clear() {
    for (const Icon& icon : std::exchange(row_, {}))
        icon.picture->removeFromParent();
}

void EffectIcons::rearrangeEffects() {
    double x = 0;
    for (const Icon& icon : row_) {
        icon.picture->moveTo({x, -0.5 * yOffset_});
        x += iconSpacing;
    }
    // Comes last, because the layer's width depends on where the icons stand.
    layer_->moveTo({-layer_->width() / 2, rowY});
}

} // namespace game
