#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"

#include <memory>
#include <string_view>

namespace platform::overlay {
class Clip;
}

namespace game {

/// A screen of the game. Whoever asks for a change makes the state with `make_shared`; the game manager then owns
/// it, runs `init` behind the closed gate, `update` on every unpaused frame and `destroy` at the next change.
///
/// A change can be dropped, so a constructor touches nothing outside its own object.
class WK_GameState : public std::enable_shared_from_this<WK_GameState> {
public:
    explicit WK_GameState(StateKind kind = StateKind::none) : kind_(kind) {}
    WK_GameState(const WK_GameState&) = delete;
    WK_GameState& operator=(const WK_GameState&) = delete;
    virtual ~WK_GameState() = default;

    StateKind kind() const { return kind_; }
    std::string_view className() const;

    /// The change to this state was accepted and the gate is about to close; the old state is still current.
    virtual void onChangeAccepted() {}
    virtual void init();
    virtual void update(int /*elapsedTime*/) {}
    virtual void destroy();

    /// False while the state still loads and takes no input.
    bool ready = true;

protected:
    virtual void initClip() {}
    virtual void initListeners() {}
    virtual void destroyListeners() { listeners.clear(); }
    virtual void destroyClip();
    /// Makes `clip2` from a class drawn in the design space, and puts it on a layer of the overlay.
    void showScreen(std::string_view className, overlay::Clip& layer);

    /// The screen's interface on the overlay.
    std::shared_ptr<overlay::Clip> clip2;
    /// Listeners and tweens that end with the screen.
    Handles listeners;

private:
    StateKind kind_;
};

} // namespace game
