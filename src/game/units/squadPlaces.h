#pragma once

#include "game/core/aliases.h"
#include "game/level/IntPoint.h"

#include <vector>

namespace game {

/// A tile for each of `count` members, on plain ground east of `start` and in the rows below and above. When too few
/// are near, the rest share the first; when none is, the list is empty.
std::vector<IntPoint> findInitialPlaces(IntPoint start, int count);

/// Up to `count` walkable tiles beside a random one.
std::vector<IntPoint> findRandomIntPoint(int count);

/// Where a member of a squad of `size` stands around `centre`: in rows of three, or on `centre` if that is blocked.
Point formationPoint(Point centre, int member, int size);

} // namespace game
