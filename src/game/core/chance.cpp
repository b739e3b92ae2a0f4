/*
 * Builds each kind of draw on randomReal by scaling it and, where a factor is given, wrapping the
 * product into the range with a remainder.
 */
#include "game/core/chance.h"

#include "game/core/numbers.h"
#include "platform/runtime/runtime.h"

namespace game {

double randomReal() {
    return platform::runtime::random();
}

double randomBelow(double range, double factor) {
    // Drawn before the range is tested, so a range of 0 still uses up one draw.
    const double draw = randomReal() * factor;
    return range == 0 ? 0 : std::fmod(draw, range);
}

// With a count of 3 and a factor of 100, a draw of 0.5 gives 50, and 50 mod 3 is index 2.
int randomIndex(std::size_t count, double factor) {
    return toInt(randomBelow(static_cast<double>(count), factor));
}

int wholeNumberBelow(int count) {
    return toInt(randomReal() * count);
}

double scatter(double reach) {
    return (randomReal() * 2 - 1) * reach;
}

double eitherWay(double value) {
    return randomIndex(2, 100) == 0 ? -value : value;
}

} // namespace game
