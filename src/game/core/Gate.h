#pragma once

#include "game/core/aliases.h"

#include <memory>

namespace platform::overlay {
class Clip;
}

namespace game {

/// The picture that slides down over the screen and on out of view while screens are swapped. It moves a fixed
/// distance on every frame, whatever the game's pause or speed, and the overlay takes no input meanwhile.
class Gate {
public:
    Gate();

    bool moving() const { return static_cast<bool>(onFrame_); }
    /// Closes and opens again; `whileClosed` runs in the one frame in which the screen is covered.
    void pass(std::function<void()> whileClosed);

private:
    void close(const std::function<void()>& whileClosed);
    void open();

    std::shared_ptr<overlay::Clip> clip_;
    Handle onFrame_;
};

} // namespace game
