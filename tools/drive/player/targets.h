#pragma once

#include "platform/geometry.h"

#include <optional>

namespace game {
struct WK_SpellXML;
}

/// Where on the running level a person would aim. Points are level pixels that a finger can reach.
namespace drive::targets {

struct Target {
    platform::Point point;
    /// Roughly, the number of units that it does its work on.
    double worth = 0;
};

/// The place from which the virus's shots meet the most people.
Target forVirus();
/// The place with the most prey and the fewest guns around it.
Target forSquad();
/// The place farthest from harm.
Target forHiding();
/// With `killsOnly`, a support is worth only the people that it finishes off.
Target forSupport(const game::WK_SpellXML& support, bool killsOnly);

std::optional<platform::Point> nearestCoin(platform::Point from);

} // namespace drive::targets
