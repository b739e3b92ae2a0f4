#pragma once

#include "platform/geometry.h"

#include <map>
#include <optional>
#include <string>

namespace drive {

class Dice;

/// Chooses among the controls that a finger can reach. It knows none by name, and favours those it has chosen
/// least, which is what takes the monkey into every corner of the game.
class ControlPicker {
public:
    /// A window pixel on a control; nothing if it found none within reach.
    std::optional<platform::Point> pick(Dice& dice, const platform::Rect& screen);

private:
    std::map<std::string, int> timesPicked_;
};

} // namespace drive
