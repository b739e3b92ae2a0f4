#pragma once

#include <string_view>

namespace bench {

/// The argument that makes the program play one sitting in place of running benchmarks.
inline constexpr std::string_view sittingFlag = "--sitting";

/// Adds the benchmarks that need cold caches and the memory to themselves. Each measurement is a sitting: a new
/// process that plays the game from its start.
void registerSittings();
/// Plays the sitting of that benchmark and prints what it measured.
void playSitting(std::string_view name);

} // namespace bench
