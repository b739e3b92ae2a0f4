#pragma once

#include <cstddef>

namespace platform::runtime::internal {

/// Sets up the heap and SDL's allocations, before SDL allocates anything. A picture of a megabyte or more that finds no
/// room at the top of the heap is mapped by itself and given back whole when freed, or else the heap would keep growing
/// over a campaign.
void setUpMemory();

/// Gives back to the system the free pages of the heap and the scratch pictures that have not been asked for since the
/// last call, so that a long sitting keeps the memory that it began with. Called once a second.
void releaseFreeMemory();

/// The scratch mappings that SDL's large allocations are served from, in use or kept.
std::size_t scratchBytes();

} // namespace platform::runtime::internal
