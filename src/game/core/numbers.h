#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace game {

/// The only way a real becomes an integer: toward zero, wrapping at 32 bits, 0 for NaN and infinity.
inline int toInt(double value) {
    if (std::abs(value) < 2147483648.0)
        return static_cast<int>(value);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

/// The nearest whole number, halves rounded up (so -0.5 gives 0).
inline int roundToInt(double value) {
    return toInt(std::floor(value + 0.5));
}

inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

/// The shortest decimal text that reads back as the same value, without a point when it is whole.
std::string toText(double value);

} // namespace game
