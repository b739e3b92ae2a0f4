#pragma once

#include "platform/geometry.h"
#include "platform/runtime/Key.h"

#include <string>
#include <variant>

/// Everything that can happen to the game from outside. Positions are screen pixels.
namespace platform::runtime::input {

enum class Action { down, move, up };

struct Finger {
    /// Zero or more.
    int id = 0;
    Action action = Action::down;
    Point position;
};

enum class Button { left, right, middle };

struct MouseButton {
    Button button = Button::left;
    bool down = true;
    Point position;
};

struct MouseMove {
    Point position;
};

struct MouseLeave {};

struct Wheel {
    /// Positive is away from the player, which zooms in.
    int notches = 0;
};

struct Text {
    std::string utf8;
};

struct Focus {
    bool active = true;
};

struct RendererLost {};

using Event = std::variant<Finger, MouseButton, MouseMove, MouseLeave, Wheel, Text, Key, Focus, RendererLost>;

} // namespace platform::runtime::input
