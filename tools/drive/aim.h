#pragma once

#include "platform/geometry.h"

#include <optional>

/// Taps on the level that do not depend on its map, nor on where its people happen to stand.
namespace drive {

class Driver;

/// The window pixel over a point of the level.
platform::Point toWindow(platform::Point inLevel);
/// The same, if that is open ground between the HUD and the command bar.
std::optional<platform::Point> tappable(platform::Point inLevel);

/// Waits until a human stands where a tap counts, and taps there.
void hitHuman(Driver& driver);
/// Taps the ground from which a virus is least likely to reach anyone.
void missHumans(Driver& driver);

} // namespace drive
