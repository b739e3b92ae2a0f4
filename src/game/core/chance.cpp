#include "game/core/chance.h"

#include "game/core/numbers.h"
#include "platform/runtime/runtime.h"

namespace game {

double randomReal() {
    return platform::runtime::random();
}

double randomBelow(double range, double factor) {
    const double draw = randomReal() * factor;
    return range == 0 ? 0 : std::fmod(draw, range);
}

int randomIndex(std::size_t count, double factor) {
    return toInt(randomBelow(static_cast<double>(count), factor));
}

} // namespace game
