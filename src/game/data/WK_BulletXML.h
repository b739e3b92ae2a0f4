#pragma once

#include "game/data/Field.h"

namespace game {

/// How one kind of projectile flies and hits. Distances are in pixels and times in milliseconds.
struct WK_BulletXML {
    std::string name;
    /// "direct", "curve", "chain" or "bounce".
    std::string bulletType;
    std::string clipClass;
    int bitmapDataWidth = 0;
    int bitmapDataHeight = 0;
    int yOffset = 0;
    platform::Point initialDirection;
    int speed = 0;
    int range = 1000;
    /// 0 means no limit.
    int duration = 0;
    int delayBeforeGone = 0;

    /// The hit radius.
    int size = 0;
    /// The radius of the explosion; 0 hits one target.
    int area = 0;
    int penetration = 0;
    int stunTime = 0;
    AssetClass hitSound;
    AssetClass fxAnimation;
    int loop = 0;
    int hitFrame = 0;
    int loopFrameStart = 0;
    int loopFrameEnd = 0;

    /// The jumps of a chain.
    int total = 0;
    int chainRange = 0;
    std::uint32_t color = 0;
    std::uint32_t glowColor = 0;

    Fields fields();
};

} // namespace game
