#pragma once

#include "assetc/sprites/Atlas.h"

namespace assetc {

/// The first frame of every set, side by side and enlarged.
std::vector<Picture> drawLineups(const std::vector<FrameSet>& sets);
/// Every frame, each set in rows of its own under its name, enlarged, on as many sheets as that takes.
std::vector<Picture> drawFrameSheets(const std::vector<FrameSet>& sets);

} // namespace assetc
