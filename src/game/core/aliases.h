#pragma once

#include "platform/Signal.h"
#include "platform/geometry.h"

namespace platform {
namespace assets {}
namespace audio {}
namespace display {}
namespace net {}
namespace overlay {}
namespace runtime {}
namespace storage {}
namespace tween {}
} // namespace platform

/// The short names under which the game knows the platform.
namespace game {

namespace assets = platform::assets;
namespace audio = platform::audio;
namespace display = platform::display;
namespace net = platform::net;
namespace overlay = platform::overlay;
namespace runtime = platform::runtime;
namespace storage = platform::storage;
namespace tween = platform::tween;

using platform::Handle;
using platform::Handles;
using platform::Point;
using platform::Rect;
using platform::Signal;

} // namespace game
