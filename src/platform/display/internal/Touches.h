#pragma once

#include "platform/display/Touch.h"
#include "platform/runtime/input.h"

#include <optional>

namespace platform::display::internal {

/// Follows the fingers on the screen and sends what they did together to the stage's nodes as one event.
class Touches {
public:
    /// A finger that comes down takes the node at `aim` for its target. Moves of one finger merge; any other
    /// second change first delivers what has been gathered. A finger that is not down cannot move or lift.
    void add(const runtime::input::Finger& finger, Point aim);
    /// Counts only while no finger is down.
    void hover(Point position);
    void flush();
    /// Delivers what has been gathered unless that is only moves, which may still merge with later ones.
    void flushUnlessMoving();

private:
    Touch* find(int id);

    std::vector<Touch> fingers_;
    std::optional<Point> hover_;
};

} // namespace platform::display::internal
