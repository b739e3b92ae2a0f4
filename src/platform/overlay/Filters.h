#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform::overlay {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// A halo around everything that a node draws.
struct Glow {
    Rgb colour = 0xFF0000;
    double alpha = 1;
    /// How far the halo spreads, in design pixels.
    double blur = 6;
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

/// Recolours what a node draws. Each row of five makes red, green, blue or opacity out of those four
/// and an offset, all running from 0 to 255.
struct ColourMatrix {
    std::array<double, 20> rows{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// A silhouette in one colour.
    static ColourMatrix solid(Rgb colour);
    /// Below 1 darkens, above 1 lightens.
    static ColourMatrix brightness(double factor);

    bool operator==(const ColourMatrix&) const = default;
};

/// Filters change the picture only: a node's bounds and the places where it can be pressed stay the same.
struct Filters {
    std::optional<Glow> glow;
    std::optional<ColourMatrix> colours;

    bool operator==(const Filters&) const = default;
};

} // namespace platform::overlay
