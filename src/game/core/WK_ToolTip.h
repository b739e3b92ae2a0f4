#pragma once

#include "game/core/aliases.h"
#include "platform/overlay/TextField.h"

#include <memory>
#include <string_view>

namespace platform::overlay {
class Clip;
}

namespace game {

/// The help balloon above the pointer. It is placed once, when shown, and any release on the overlay hides it.
/// The world owns the only one.
class WK_ToolTip {
public:
    explicit WK_ToolTip(overlay::Clip& parent);

    void show(std::string_view text, int width = 100, overlay::Align align = overlay::Align::centre,
              bool atBottomRight = false);
    void showHtmlText(std::string_view text, int width = 60, overlay::Align align = overlay::Align::centre);
    void hide();

private:
    void prepare(int width, overlay::Align align);
    void fitBalloon(int width);
    void place(bool atBottomRight);

    std::shared_ptr<overlay::Clip> clip_;
    std::shared_ptr<overlay::TextField> textField_;
    Handle onRelease_;
};

} // namespace game
