#pragma once

#include "platform/geometry.h"

#include <random>

namespace drive {

/// The monkey's own luck, apart from the game's. A seed gives the same throws with any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double real() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    bool chance(double probability) { return real() < probability; }
    /// Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(real() * (high - low + 1)); }
    platform::Point pointIn(const platform::Rect& box) {
        return {box.x + real() * box.width, box.y + real() * box.height};
    }
    const auto& oneOf(const auto& list) { return list[engine_() % std::size(list)]; }

    /// A position in a list that is not empty, each as likely as its entry's `weight`.
    std::size_t weightedIndex(const auto& list) {
        double total = 0;
        for (const auto& entry : list)
            total += entry.weight;
        double left = real() * total;
        std::size_t index = 0;
        while (index + 1 < std::size(list) && (left -= list[index].weight) >= 0)
            ++index;
        return index;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace drive
