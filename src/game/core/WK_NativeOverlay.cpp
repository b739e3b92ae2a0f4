/*
 * Builds the overlay's layer tree and places design-space clips in it. `init` must run before
 * anything is added to a layer.
 */
#include "game/core/WK_NativeOverlay.h"

#include "game/core/WK_World.h"
#include "platform/overlay/Stage.h"

namespace game {

void WK_NativeOverlay::init() {
    for (Layer* top : {&layerRoot, &layerFrame}) {
        *top = overlay::Clip::create();
        (*top)->moveTo({WK_World::stageOffsetX, WK_World::stageOffsetY});
        overlay::stage().addChild(*top);
    }
    // The order of this list is the stacking order, so moving an entry changes what covers what.
    for (Layer* layer :
         {&layerChat, &layerMenu, &layerFrontMenu, &layerPopup, &layerWarning, &layerTransition, &layerMouse}) {
        *layer = overlay::Clip::create();
        layerRoot->addChild(*layer);
    }
    for (const Layer& layer : {layerChat, layerTransition, layerMouse, layerFrame})
        layer->setInteractive(false);
}

void WK_NativeOverlay::fitDesignSpace(overlay::Clip& clip) {
    clip.setScale(WK_World::stageScale);
    clip.moveTo(designOrigin());
}

// Half of the space left over on each axis: a 1136 x 640 viewport at scale 2 gives (88, 0).
Point WK_NativeOverlay::designOrigin() {
    const double scale = WK_World::stageScale;
    return {(WK_World::stageScreenWidth - WK_World::designWidth * scale) / 2,
            (WK_World::stageScreenHeight - WK_World::designHeight * scale) / 2};
}

} // namespace game
