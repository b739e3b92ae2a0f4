#pragma once

#include "game/core/WK_MenuBar.h"

#include <string_view>

namespace game {

/// A panel on the front menu layer that waits above the screen and slides down to be shown.
class DropPanel : public WK_MenuBar {
public:
    void show() override;
    void hide() override;

    /// The slide out has ended and the clip is invisible.
    Signal<> onHidden;

protected:
    /// Makes `clip2` from a class drawn in the design space, and hangs it above its place there.
    void hangClip(std::string_view className);
    /// Hangs `clip2` above the place where it stands.
    void hangAbovePlace();
    void addToRoot() override;
};

} // namespace game
