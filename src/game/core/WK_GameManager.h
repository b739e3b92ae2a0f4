#pragma once

#include "game/core/aliases.h"

#include <memory>

namespace game {

class Gate;
class WK_GameState;

/// Owns the current screen, steps it once a frame and switches to the next behind the gate. It also stops the game
/// and its sound while the application is in the background.
class WK_GameManager {
public:
    static WK_GameManager& getInstance();

    /// Closes the gate, swaps the states behind it and opens it again. While the gate moves the request is dropped
    /// and the result is false. Without `destroyLast` the old state lives on as `lastState`.
    bool changeGameState(std::shared_ptr<WK_GameState> newState, bool destroyLast = true, bool initState = true,
                         bool removeAllDisplayObject = true);
    void changeGameStateInstant(std::shared_ptr<WK_GameState> newState);
    /// Steps the current state, then the battlefield.
    void update(int elapsedTime);

    bool gateMoving() const;

    std::shared_ptr<WK_GameState> currentState;
    std::shared_ptr<WK_GameState> lastState;

private:
    struct Change {
        std::shared_ptr<WK_GameState> newState;
        bool destroyLast;
        bool initState;
        bool removeAllDisplayObject;
    };

    WK_GameManager();
    /// Swaps the states, in the frame in which the gate has closed.
    void updateBefore(const Change& change);
    /// Gives the level its touches back, on every frame until the new state is ready.
    void updateAfter();

    std::shared_ptr<Gate> gate_;
    Handle afterSwap_;
    Handles listeners_;
};

/// Changes to a new `State` behind the gate, with the usual options.
template <class State, class... Args>
bool changeTo(Args&&... args) {
    return WK_GameManager::getInstance().changeGameState(std::make_shared<State>(std::forward<Args>(args)...));
}

} // namespace game
