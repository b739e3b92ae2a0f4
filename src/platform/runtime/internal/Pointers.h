#pragma once

#include "platform/display/internal/Touches.h"
#include "platform/runtime/input.h"

#include <optional>

namespace platform::runtime::internal {

/// Turns the mouse and real fingers into the overlay's one pointer and the battlefield's touches.
///
/// The left button is a finger. A drag with another button is two fingers moving side by side and the
/// wheel is a pinch; those touch the battlefield only, so they cannot press a button. Both trees hear the events in
/// the order they happened, also when several come within one frame.
class Pointers {
public:
    void handle(const input::Finger& finger);
    void handle(const input::MouseButton& button);
    void handle(const input::MouseMove& move);
    void handle(const input::MouseLeave&);
    void handle(const input::Wheel& wheel);

    /// Delivers the touches gathered since the last call.
    void flush() { touches_.flush(); }

private:
    void moveOverlayPointer(const input::Finger& finger);
    void hoverOverlay(Point position);
    void placeFingerPair(input::Action action, double spread);

    display::internal::Touches touches_;
    std::optional<int> overlayFinger_;
    std::optional<input::Button> panButton_;
    Point mouse_;
};

} // namespace platform::runtime::internal
