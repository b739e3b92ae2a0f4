#pragma once

#include "game/Vorul2Core.h"
#include "game/core/aliases.h"

#include <memory>

namespace platform::overlay {
class Clip;
}

namespace game {

/// The game's entry: made once, after the application, and kept until the end. It shows the loading picture while
/// the screen settles, fits the viewport, starts the game and from then on answers the back key.
class Vorul2Start {
public:
    Vorul2Start();
    Vorul2Start(const Vorul2Start&) = delete;
    Vorul2Start& operator=(const Vorul2Start&) = delete;

    /// Whether the world has been made and its data loaded.
    bool isRunning() const { return static_cast<bool>(onKeyDown_); }

private:
    void showPicture(std::shared_ptr<overlay::Clip> picture, double scale, Point centre);
    void fitScreen();
    void startGame();

    Vorul2Core core_;
    std::shared_ptr<overlay::Clip> picture_;
    Handle onFrame_;
    Handle onKeyDown_;
    Handle onRendererRestored_;
};

} // namespace game
