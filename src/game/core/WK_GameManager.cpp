/*
 * Steps the current screen and replaces it in stages. `changeGameState` accepts the request and
 * starts the gate, `updateBefore` swaps the states once it has closed, and `updateAfter` then runs
 * each frame until the new state is ready. Until the swap the old state stays current, and the
 * pending change lives in the gate's callback.
 */
#include "game/core/WK_GameManager.h"

#include "game/core/Gate.h"
#include "game/core/WK_GameState.h"
#include "game/core/WK_ToolTip.h"
#include "game/core/WK_Updater.h"
#include "game/core/WK_World.h"
#include "platform/display/Stage.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

void clearDynamicLayers() {
    world().layerVisualEffect->removeChildren();
    world().layerDynamicObjects->removeChildren();
    world().layerBehindFrontMenu->removeChildren();
}

void leaveForeground() {
    display::stage().stop();
    world().silenceChannels();
}

void enterForeground() {
    display::stage().start();
    world().restartClock();
    world().applyVolumes();
}

} // namespace

WK_GameManager& WK_GameManager::getInstance() {
    // Never deleted, so its destructor does not run at program exit.
    static WK_GameManager& instance = *new WK_GameManager;
    return instance;
}

WK_GameManager::WK_GameManager() : gate_(std::make_shared<Gate>()) {
    listeners_ += runtime::onDeactivate().connect(leaveForeground);
    listeners_ += runtime::onActivate().connect(enterForeground);
}

bool WK_GameManager::gateMoving() const {
    return gate_->moving();
}

bool WK_GameManager::changeGameState(std::shared_ptr<WK_GameState> newState, bool destroyLast, bool initState,
                                     bool removeAllDisplayObject) {
    // Comes before the gate test, so the tooltip goes away even when the request is dropped.
    world().toolTip->hide();
    if (gate_->moving())
        return false;

    const Change change{std::move(newState), destroyLast, initState, removeAllDisplayObject};
    change.newState->onChangeAccepted();
    // An earlier state may never have become ready. Its `updateAfter` would still run each frame
    // and switch the touches back on while the gate closes.
    afterSwap_.cancel();
    gate_->pass([this, change] { updateBefore(change); });
    world().layerRoot->touchable = false;
    if (change.newState->kind() == StateKind::campaign) {
        world().pauseGame();
    } else {
        world().timeMultiplier = 1;
        world().resumeGame();
    }
    world().playEffect("SFXGate1");
    if (destroyLast)
        lastState = nullptr;
    world().someoneSpawningAnimation.clear();
    return true;
}

void WK_GameManager::updateBefore(const Change& change) {
    // The old state lives until the new one is set up, since the new one may still read it.
    const auto oldState = currentState;
    // A kept state does not get its `destroy` call, so its clip and listeners are left in place.
    if (!change.destroyLast)
        lastState = oldState;
    else if (oldState)
        oldState->destroy();
    if (change.removeAllDisplayObject)
        clearDynamicLayers();
    currentState = change.newState;
    if (change.initState)
        currentState->init();
    world().resumeGame();
    afterSwap_ = runtime::onFrame().connect([this] { updateAfter(); });
    world().playEffect("SFXGate2");
}

// The touches return before the readiness test, so a loading state has them too. For the world map
// they are switched off again in the last run, which must stay behind the first line.
void WK_GameManager::updateAfter() {
    world().layerRoot->touchable = true;
    if (!currentState->ready)
        return;
    // The world map takes its input on the overlay only.
    if (currentState->kind() == StateKind::worldMap)
        world().layerRoot->touchable = world().layerInGame->touchable = false;
    afterSwap_.cancel();
}

// Does not ask whether the gate is moving and leaves `lastState` alone. The old state is destroyed
// before the new one is set up, but its object lives until the end of the call.
void WK_GameManager::changeGameStateInstant(std::shared_ptr<WK_GameState> newState) {
    world().toolTip->hide();
    newState->onChangeAccepted();
    const auto oldState = currentState;
    if (oldState)
        oldState->destroy();
    clearDynamicLayers();
    world().timeMultiplier = 1;
    currentState = std::move(newState);
    currentState->init();
}

void WK_GameManager::update(int elapsedTime) {
    // The local copy keeps the state alive if its own `update` replaces `currentState`.
    if (const auto state = currentState)
        state->update(elapsedTime);
    WK_Updater::getInstance().update(elapsedTime);
}

} // namespace game
