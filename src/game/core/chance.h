#pragma once

#include <cstddef>

namespace game {

/// A uniform draw in [0, 1) from the one random source.
double randomReal();

/// (draw x factor) mod range, as a real; 0 for a range of 0.
double randomBelow(double range, double factor);

/// An index below `count`: the whole part of (draw x factor) mod count. It is slightly uneven when `count` does not
/// divide `factor`. A count of 0 gives 0, so callers test for an empty list first.
int randomIndex(std::size_t count, double factor);

/// A whole number below `count`, all equally likely.
int wholeNumberBelow(int count);

/// A real from -`reach` up to `reach`.
double scatter(double reach);

/// `value` or its negative, with even chances.
double eitherWay(double value);

} // namespace game
