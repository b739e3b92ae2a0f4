#pragma once

#include "platform/runtime/runtime.h"

#include <cstdint>
#include <optional>

namespace platform::runtime::internal {

/// The clock's unit, chosen so that both a frame and a millisecond are whole numbers of it.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerSecond = 1000 * framesPerSecond;
inline constexpr Ticks ticksPerMillisecond = ticksPerSecond / 1000;
inline constexpr Ticks ticksPerFrame = ticksPerSecond / framesPerSecond;

Ticks now();
void advanceClock(Ticks elapsed);
/// Runs the time-outs that are due.
void runTimeOuts();

} // namespace platform::runtime::internal
