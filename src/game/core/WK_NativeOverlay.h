#pragma once

#include "game/core/aliases.h"

#include <memory>

namespace platform::overlay {
class Clip;
}

namespace game {

/// The layers of the overlay above the battlefield. They exist once the world does. Their origin is the viewport's
/// top-left corner and their unit the screen pixel.
struct WK_NativeOverlay {
    using Layer = std::shared_ptr<overlay::Clip>;

    static void init();
    /// Scales a clip that is drawn in the 480 x 320 design space to the viewport, and centres it there.
    static void fitDesignSpace(overlay::Clip& clip);
    /// Where such a clip's origin stands.
    static Point designOrigin();

    /// Holds the seven layers below, bottom to top.
    static inline Layer layerRoot;
    /// Speech balloons.
    static inline Layer layerChat;
    /// Fixed bars and the HUD.
    static inline Layer layerMenu;
    /// Full screens and panels.
    static inline Layer layerFrontMenu;
    /// Banners and the share panel.
    static inline Layer layerPopup;
    /// Dialogs.
    static inline Layer layerWarning;
    /// The gate.
    static inline Layer layerTransition;
    /// The tooltip, drag icons and cursors; nothing in it takes the pointer.
    static inline Layer layerMouse;
    /// The letterbox bars, above `layerRoot`.
    static inline Layer layerFrame;
};

} // namespace game
