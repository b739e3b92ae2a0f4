#pragma once

#include "game/core/aliases.h"

#include <optional>

namespace platform::display {
struct TouchEvent;
}

namespace game {

/// Pans and zooms the world's `layerInGame` under two fingers. The offset lives in that layer and the zoom in the
/// world's `levelScale`, so both outlast the screen that owns the camera.
class Camera {
public:
    struct Rules {
        /// A map that does not overflow the screen is centred above a strip of this height, in the design space.
        double bottomStrip = 60;
        /// A pinch stays between the fit to the screen's width and `maxZoom`.
        bool limitedZoom = false;
        /// How many screen pixels a pan may open under the map; by default the room of the command bar.
        std::optional<double> panMargin;
    };

    static constexpr double maxZoom = 5;

    explicit Camera(const Rules& rules) : rules_(rules) {}

    void onTouch(const display::TouchEvent& event);
    /// Sets the world's `fullScreenScale` to the zoom at which the level is as wide as the screen, and zooms to it.
    void fullScreen() const;
    /// Zooms about the map's centre.
    void scaleWorldInto(double scale) const;

    /// Where a point of the level shows on the screen.
    static Point toScreen(Point levelPoint);

private:
    void checkMultiTouch(const display::TouchEvent& event);
    void moveTheScreen(double dx, double dy) const;
    void pinch(Point pivot, double ratio) const;
    void settleAfterZoom() const;

    Rules rules_;
    /// How far apart the fingers were before their first common move.
    std::optional<double> startSpread_;
};

} // namespace game
