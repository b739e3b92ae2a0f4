#pragma once

#include "game/core/aliases.h"

#include <functional>
#include <string_view>

namespace game {

/// The modal message box: a notice, or a question whose OK runs a command. A later call overwrites an open box.
class WK_Warning {
public:
    using Command = std::function<void()>;

    static void show(std::string_view desc, bool okButtonVisible = true);
    /// The box may outlive the screen that asked, so the command holds no plain pointer to it.
    static void showCommand(std::string_view desc, Command command, bool showCancel = true);
    /// Closes the box, and keeps the closing finger off the level for a moment.
    static void hide();

    /// While the box is open, only the box takes presses: the level under its dimmer takes no taps either.
    static bool isShown();
    /// The box has come up, perhaps over a finger that is still on the level. That finger's lifting is no tap.
    static Signal<>& onShow();
};

} // namespace game
