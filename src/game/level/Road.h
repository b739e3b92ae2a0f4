#pragma once

#include "game/core/aliases.h"
#include "game/level/IntPoint.h"

namespace game {

class WK_Entity;

/// The straight line from one entity to another, sampled every half tile for walls.
struct Road {
    Road(const WK_Entity& from, const WK_Entity& to);

    bool isBlocked() const;

    Point start;
    IntPoint startTile;
    /// A building does not stand in its own way.
    Rect startFootprint;
    Point end;
    /// The road has arrived this near to the top-left corner of the tile under `end`, or inside `endFootprint`.
    double endRadius;
    Rect endFootprint;
    /// Costly ground blocks the road too.
    bool withCost = false;
};

} // namespace game
