#include "platform/runtime/internal/Pointers.h"

#include "platform/runtime/internal/overlayHost.h"

#include <cstdlib>

namespace platform::runtime::internal {
namespace {

using input::Action;

// Real fingers count from 0.
constexpr int mouseFinger = -1;
constexpr int leftOfPair = -2;
constexpr int rightOfPair = -3;

constexpr double panSpread = 2;
// A small change of spread is taken for an unsteady pan, so the wheel's fingers start far apart.
constexpr double pinchSpread = 500;
constexpr double zoomPerNotch = 1.1;

} // namespace

void Pointers::handle(const input::Finger& finger) {
    moveOverlayPointer(finger);
    touches_.add(finger, finger.position);
}

/// The overlay hears the pointer at once, while the battlefield's touches wait to be delivered together. So what the
/// battlefield has gathered goes first, or a press and its release in one frame would reach the overlay before the
/// battlefield saw the finger come down.
void Pointers::moveOverlayPointer(const input::Finger& finger) {
    if (finger.action == Action::down && !overlayFinger_) {
        touches_.flush();
        overlayFinger_ = finger.id;
        overlay::host::pointerDown(finger.position);
    } else if (finger.id == overlayFinger_ && finger.action == Action::up) {
        touches_.flush();
        overlayFinger_.reset();
        overlay::host::pointerUp(finger.position);
    } else if (finger.id == overlayFinger_) {
        hoverOverlay(finger.position);
    }
}

/// A move of the overlay's pointer may pass gathered moves, which merge whenever they are delivered; anything else
/// that the battlefield has gathered goes first.
void Pointers::hoverOverlay(Point position) {
    touches_.flushUnlessMoving();
    overlay::host::pointerMove(position);
}

void Pointers::handle(const input::MouseButton& button) {
    mouse_ = button.position;
    if (button.button == input::Button::left) {
        handle(input::Finger{mouseFinger, button.down ? Action::down : Action::up, mouse_});
    } else if (button.down && !panButton_) {
        panButton_ = button.button;
        placeFingerPair(Action::down, panSpread);
    } else if (!button.down && button.button == panButton_) {
        panButton_.reset();
        placeFingerPair(Action::up, panSpread);
    }
}

void Pointers::handle(const input::MouseMove& move) {
    mouse_ = move.position;
    if (!overlayFinger_)
        hoverOverlay(mouse_);
    handle(input::Finger{mouseFinger, Action::move, mouse_});
    if (panButton_)
        placeFingerPair(Action::move, panSpread);
    touches_.hover(mouse_);
}

void Pointers::handle(const input::MouseLeave&) {
    if (!overlayFinger_) {
        touches_.flushUnlessMoving();
        overlay::host::pointerLeave();
    }
}

void Pointers::handle(const input::Wheel& wheel) {
    if (panButton_)
        return;
    const double spread = wheel.notches > 0 ? pinchSpread * zoomPerNotch : pinchSpread / zoomPerNotch;
    for (int notch = 0; notch < std::abs(wheel.notches); ++notch) {
        placeFingerPair(Action::down, pinchSpread);
        placeFingerPair(Action::move, spread);
        placeFingerPair(Action::up, spread);
    }
    // Whatever follows the touch point comes back from the made-up fingers to the mouse.
    touches_.flush();
    touches_.hover(mouse_);
}

void Pointers::placeFingerPair(Action action, double spread) {
    touches_.add({leftOfPair, action, {mouse_.x - spread / 2, mouse_.y}}, mouse_);
    touches_.add({rightOfPair, action, {mouse_.x + spread / 2, mouse_.y}}, mouse_);
}

} // namespace platform::runtime::internal
