#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Plays the endless mode from start-up and an empty slot, with no retries, and gives the wave that was lost.
/// A line for every wave goes to `log`.
int playEndless(Driver& driver, std::ostream& log);

} // namespace drive
