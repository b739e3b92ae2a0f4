#pragma once

#include "assetc/Picture.h"

#include <optional>

namespace assetc {

struct Pattern;

/// What a shape is filled with: a colour, plain or patterned. Patterns are fixed to the picture and not to the
/// shape, and repeat every 32 pixels when their sizes divide 32, so that neighbouring tiles join.
struct Paint {
    Colour colour;
    const Pattern* pattern = nullptr;
    /// The pattern's sizes; it has its own where these are missing.
    std::vector<int> sizes;
    /// The colour of the pattern's lines or specks; a darker shade by default.
    std::optional<Colour> second;

    Colour at(int x, int y, int seed) const;
};

const Pattern* findPattern(std::string_view name);

/// A colour so many steps lighter (toward warm light) or, below 0, darker (toward cool shadow).
Colour shaded(Colour colour, int steps);

/// The same three numbers always give the same well-mixed one.
unsigned scatter(int x, int y, int seed);

} // namespace assetc
