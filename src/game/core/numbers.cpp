/*
 * Formats reals as text through fmt, with NaN and zero handled apart.
 */
#include "game/core/numbers.h"

#include <fmt/core.h>

namespace game {

std::string toText(double value) {
    if (std::isnan(value))
        return "NaN";
    // Negative zero also equals 0, so it gives "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace game
