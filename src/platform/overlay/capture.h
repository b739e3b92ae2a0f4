#pragma once

#include "platform/display/Bitmap.h"

namespace platform::overlay {

class Node;

/// A picture of the battlefield with just one node of the overlay on it, placed as if its parent were the viewport.
display::Bitmap captureOverBattlefield(Node& node);

} // namespace platform::overlay
