#pragma once

/// Taps on the level that do not depend on its map, nor on where its people happen to stand.
namespace drive {

class Driver;

/// Waits until a human stands where a tap counts, and taps there.
void hitHuman(Driver& driver);
/// Taps the ground from which a virus is least likely to reach anyone.
void missHumans(Driver& driver);

} // namespace drive
