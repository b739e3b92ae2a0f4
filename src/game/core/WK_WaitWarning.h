#pragma once

#include <string_view>

namespace game {

/// The box shown while an online request runs. Its one button, OK or else Cancel, only closes it.
class WK_WaitWarning {
public:
    static void show(std::string_view desc, bool okButtonVisible = true);
    static void hide();
};

} // namespace game
