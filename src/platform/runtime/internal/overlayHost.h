#pragma once

#include "platform/geometry.h"
#include "platform/runtime/Key.h"

#include <string_view>

/// How the frame loop drives the overlay, which defines these. Positions are screen pixels.
namespace platform::overlay::host {

/// The pointer is the left mouse button or the first finger. It also moves while it is up.
void pointerDown(Point position);
void pointerMove(Point position);
void pointerUp(Point position);
/// The pointer is over nothing any more: its finger lifted, or the mouse left the window.
void pointerLeave();

/// UTF-8.
void textInput(std::string_view text);
void keyDown(runtime::Key key);

/// Once a frame, after the battlefield's frame event.
void step();
/// Draws over the battlefield with `runtime::internal::renderer()`, which has no clip rectangle set.
void draw();

} // namespace platform::overlay::host
