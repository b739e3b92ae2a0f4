#include "game/menus/WK_ChooseNameState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/menus/WK_ProfileState.h"
#include "game/play/WK_TutorialState.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Stage.h"

namespace game {
namespace {

constexpr std::string_view placeholder = "Your Name";

} // namespace

void WK_ChooseNameState::initClip() {
    showScreen("ScreenNewGame", *WK_NativeOverlay::layerMenu);
    clip2->text("title").setText(placeholder);
}

void WK_ChooseNameState::initListeners() {
    overlay::TextField& field = clip2->text("title");
    listeners += field.onPress.connect([&field](auto&) {
        if (field.text() == placeholder)
            field.setText("");
    });
    listeners += field.onEnter.connect([this] { confirm(); });
    listeners += clip2->node("okButton").onPress.connect([this](auto&) { confirm(); });
    listeners += clip2->node("backButton").onPress.connect([](auto&) { changeTo<WK_ProfileState>(); });
    // On a desktop the player types at once, also after the notice has been closed.
    overlay::stage().setKeyboardDefault(&field);
}

void WK_ChooseNameState::confirm() const {
    // Else a name could be typed and confirmed behind the notice, which would then lie over the tutorial.
    overlay::stage().setFocus(nullptr);
    const std::string& name = clip2->text("title").text();
    if (name.empty()) {
        WK_Warning::show("Insert your name to continue");
        return;
    }
    world().playerStatus->name = name;
    world().playerStatus->newGame();
    changeTo<WK_TutorialState>();
}

} // namespace game
