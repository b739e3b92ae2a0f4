#pragma once

#include "game/core/aliases.h"

#include <memory>
#include <vector>

namespace platform::display {
class Image;
class Node;
} // namespace platform::display

namespace game {

/// The timed effects that a unit can be under, in the order in which they are counted down.
enum class Effect { stun, invincible, armor, damage, movementSpeed, attackSpeed };

/// The row of icons over a unit: one for each running effect, in the order in which they were last applied.
class EffectIcons {
public:
    /// The row is drawn into `layer`, over a unit whose record has that `yOffset`.
    void attach(std::shared_ptr<display::Node> layer, int yOffset);
    /// Puts the effect's icon at the end of the row.
    void add(Effect effect, const char* frames);
    void remove(Effect effect);
    void clear();

private:
    struct Icon {
        Effect effect;
        std::shared_ptr<display::Image> picture;
    };

    void rearrangeEffects();

    std::shared_ptr<display::Node> layer_;
    int yOffset_ = 0;
    std::vector<Icon> row_;
};

} // namespace game
