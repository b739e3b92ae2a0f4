/*
 * Runs the options panel for the menu, the world map and the levels. The owner's kind is turned
 * into a context once, at construction, and that decides the visible buttons, the question asked
 * on quitting and what closing does. Toggles and sliders write straight into the world's settings
 * through references; pickedSlider_ carries a drag from press to release. The hint finger that
 * show hides is given back by uncoverOwner, on the panel's onHidden signal.
 */
#include "game/menus/WK_OptionBar.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_Warning.h"
#include "game/core/numbers.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/play/WK_VorulentInGameState.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Stage.h"

#include <algorithm>

namespace game {
namespace {

// A level from 0 to 1 maps to a knob position from 0 to this: 0.4 puts the knob at 60.
constexpr double sliderLength = 150;
constexpr int onFrame = 1;
constexpr int offFrame = 2;

void placeKnob(const overlay::Clip& slider, double x) {
    slider.node("slider").x = x;
    slider.node("bar").setWidth(x);
}

void quitToMainMenu() {
    world().playerStatus->saveGame();
    changeTo<WK_MainMenuState>();
}

void abortGame() {
    WK_Status& profile = *world().playerStatus;
    ++profile.days;
    profile.calculateTotal();
    changeTo<WK_WorldMapState>(world().currentWorldMapXML);
}

void abortEndless() {
    WK_InGameEndlessState::giveUp(WK_World::endlessLevel);
}

void restartCity() {
    world().playClickSound();
    ++world().playerStatus->days;
    world().timeMultiplier = 1;
    changeTo<WK_VorulentInGameState>();
}

} // namespace

WK_OptionBar::WK_OptionBar(WK_GameState& currentState)
    : currentState_(currentState), context_(contextOf(currentState.kind())) {}

WK_OptionBar::Context WK_OptionBar::contextOf(StateKind kind) {
    switch (kind) {
    case StateKind::worldMap:
        return Context::worldMap;
    case StateKind::campaign:
    case StateKind::tutorial:
        return Context::inGame;
    case StateKind::endless:
        return Context::endless;
    // A kind not named above gets the main menu's panel, without quit, restart or resume.
    default:
        return Context::mainMenu;
    }
}

void WK_OptionBar::initClip() {
    hangClip("ScreenOptionMenu");
    arrangeButtons();
}

void WK_OptionBar::arrangeButtons() const {
    overlay::Node& quit = clip2->node("menuCM/quitButton");
    overlay::Node& restart = clip2->node("menuCM/restartButton");
    overlay::Node& resume = clip2->node("menuCM/resumeButton");
    quit.visible = context_ != Context::mainMenu;
    restart.visible = context_ == Context::inGame;
    resume.visible = context_ == Context::inGame || context_ == Context::endless;
    // Restart is hidden here, so the other two close the gap. With restart, quit and resume at 0,
    // 100 and 200 and quit 100 wide, quit moves to 50 and resume to 150.
    if (context_ == Context::endless) {
        const double shift = toInt(quit.width()) / 2.0;
        quit.x = restart.x + shift;
        resume.x -= shift;
    }
}

void WK_OptionBar::initListeners() {
    initToggle("menuCM/bloodButton", WK_World::bloodOn);
    initToggle("menuCM/fireButton", WK_World::fireOn);
    initSlider("menuCM/sfxSlider", world().soundFXLevel);
    initSlider("menuCM/musicSlider", world().soundMusicLevel);
    // The stage hears the pointer wherever it goes, so a drag may leave the panel and still end.
    listeners += overlay::stage().onMove.connect([this](auto&) { dragKnob(); });
    listeners += overlay::stage().onRelease.connect([this](auto&) { dropKnob(); });

    listeners += clip2->node("menuCM/quitButton").onPress.connect([this](auto&) { askToQuit(); });
    listeners += clip2->node("menuCM/restartButton").onPress.connect([](auto&) { restartCity(); });
    for (const char* path : {"menuCM/resumeButton", "backButton"})
        listeners += clip2->node(path).onPress.connect([this](auto&) { close(); });
    listeners += onHidden.connect([this] { uncoverOwner(); });
}

void WK_OptionBar::initToggle(std::string_view path, bool& flag) {
    overlay::Clip& toggle = clip2->clip(path);
    // Both captures refer to objects outside this call, not to its locals, so the handler can use
    // them after it returns.
    const auto showFlag = [&toggle, &flag] { toggle.gotoAndStop(flag ? onFrame : offFrame); };
    showFlag();
    listeners += toggle.onPress.connect([&flag, showFlag](auto&) {
        flag = !flag;
        showFlag();
    });
}

void WK_OptionBar::initSlider(std::string_view path, double& level) {
    overlay::Clip& slider = clip2->clip(path);
    placeKnob(slider, level * sliderLength);
    listeners += slider.onPress.connect([this, &slider, &level](auto&) {
        pickedSlider_ = &slider;
        pickedLevel_ = &level;
        // The press itself moves the knob to the pointer, so a click without a drag sets the
        // volume too.
        dragKnob();
    });
}

void WK_OptionBar::dragKnob() const {
    if (!pickedSlider_)
        return;
    // Past the ends the knob stays put: a pointer at 180 gives 150 and level 1, one at -10 gives 0
    // and level 0.
    const double x = std::clamp(pickedSlider_->pointer().x, 0.0, sliderLength);
    placeKnob(*pickedSlider_, x);
    *pickedLevel_ = x / sliderLength;
    world().applyVolumes();
}

// Releases come from the whole stage, so the click sounds only if a slider was held. Clearing it
// also stops dragKnob from following the pointer.
void WK_OptionBar::dropKnob() {
    if (std::exchange(pickedSlider_, nullptr))
        world().playClickSound();
}

// The last case is endless: the main menu's panel hides its quit button.
void WK_OptionBar::askToQuit() const {
    world().playClickSound();
    if (context_ == Context::worldMap)
        WK_Warning::showCommand("Quit to main menu, are you sure?", quitToMainMenu);
    else if (context_ == Context::inGame)
        WK_Warning::showCommand("Abort game, are you sure?", abortGame);
    else
        WK_Warning::showCommand("Quit to main menu?\nYour current wave will not be saved", abortEndless);
}

void WK_OptionBar::close() {
    world().playClickSound();
    // The world map closes its panel through its own hideOption, so neither the resume nor the
    // hide below is run here.
    if (context_ == Context::worldMap) {
        currentState_.as<WK_WorldMapState>()->hideOption();
        return;
    }
    if (context_ != Context::mainMenu) {
        world().timeMultiplier = 1;
        world().resumeGame();
    }
    hide();
}

void WK_OptionBar::show() {
    DropPanel::show();
    optionBarShown = true;
    // The finger's state is recorded once per showing. A second show before onHidden would
    // otherwise record the false written here, and uncoverOwner would leave the finger hidden.
    if (const auto finger = WK_VorulentInGameState::hintFinger(); finger && !cursorInitialVisible_)
        cursorInitialVisible_ = std::exchange(finger->visible, false);
}

void WK_OptionBar::hide() {
    DropPanel::hide();
    optionBarShown = false;
}

void WK_OptionBar::uncoverOwner() {
    if (context_ == Context::worldMap)
        currentState_.as<WK_WorldMapState>()->screenMapMenu->visible = true;
    if (const auto finger = WK_VorulentInGameState::hintFinger(); finger && cursorInitialVisible_)
        finger->visible = *cursorInitialVisible_;
    cursorInitialVisible_.reset();
}

} // namespace game
