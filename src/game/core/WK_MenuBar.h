#pragma once

#include "game/core/aliases.h"

#include <memory>

namespace platform::overlay {
class Clip;
}
namespace platform::tween {
class Timeline;
}

namespace game {

/// A panel or bar on the overlay. The state or panel that makes it holds it in a `shared_ptr` and runs its `init`,
/// `update` and `destroy`.
class WK_MenuBar : public std::enable_shared_from_this<WK_MenuBar> {
public:
    WK_MenuBar() = default;
    WK_MenuBar(const WK_MenuBar&) = delete;
    WK_MenuBar& operator=(const WK_MenuBar&) = delete;
    virtual ~WK_MenuBar() = default;

    virtual void init();
    virtual void update(int /*elapsedTime*/) {}
    virtual void destroy();
    /// At once; panels that slide override both.
    virtual void show();
    virtual void hide();

    std::shared_ptr<overlay::Clip> clip2;
    /// The slide: "hide" is where the clip stands at first, "show" the first target and "hide2" the second.
    std::shared_ptr<tween::Timeline> animTimeline;

protected:
    virtual void initClip() {}
    /// Puts the clip on the menu layer; a panel that picks its own layer overrides this.
    virtual void addToRoot();
    virtual void initListeners() {}
    virtual void destroyAnimations();
    virtual void destroyListeners() { listeners.clear(); }
    virtual void destroyClip();

    /// Builds the paused slide timeline.
    void initAnimation2(double targetPosX = 0, double targetPosY = 0, double targetPosX2 = 0, double targetPosY2 = 0);

    /// Listeners and tweens that end with the panel.
    Handles listeners;
};

/// The panel in `slot`, which is made and set up when it is first asked for.
template <class Panel, class... Args>
Panel& madeOnce(std::shared_ptr<Panel>& slot, Args&... args) {
    if (!slot) {
        slot = std::make_shared<Panel>(args...);
        slot->init();
    }
    return *slot;
}

} // namespace game
