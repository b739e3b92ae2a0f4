/*
 * Leads the player through a fixed script of steps during a real level. switchTutorial holds the
 * current step and advance() moves it on by one, called either by a tap on the map or by an action
 * that the bar reports, depending on the step. updateTutorial() then brings popup, hints, bar and
 * extra squads in line with the new step. After the last step play goes on until the player has
 * had no forces for a while. What prepareLevel() lends, destroy() takes back.
 */
#include "game/play/WK_TutorialState.h"

#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SquadXML.h"
#include "game/level/WK_GameLevel.h"
#include "game/menus/WK_GameMenuChooser.h"
#include "game/play/WK_MinimapMenu.h"
#include "game/profile/WK_Status.h"
#include "platform/display/Node.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

using Action = WK_VorulentInGameBar::Action;

// The order is the script. The values index stepTexts, and some code tests ranges of them, from
// selectSquad to throwGrenade and up to secretAgents, so a step that is added or moved needs its
// text and those tests checked.
enum Step {
    releaseVirus,
    infection,
    collectCoins,
    spendCoins,
    lifeSpan,
    secretAgents,
    selectSquad,
    dropSquad,
    armGrenade,
    throwGrenade,
    zoom,
    pan,
    farewell,
    done,
};

// One text per step, in the order of the enum. The array has as many places as there are steps
// before done: a text too many does not compile, but a missing one leaves the last step with an
// empty popup.
constexpr std::array<std::string_view, done> stepTexts{
    "Tap anywhere to spread virus, Infect as many as possible",
    "Any people who get hit will turn into a zombie\n\ntap to continue",
    "Collect coins by moving your finger near it\n\ntap to continue",
    "Coins can be used later to buy upgrades\n\ntap to continue",
    "Zombies have a limited lifespan before they decompose\n\ntap to continue",
    "There are people who can't be infected directly such as Secret Agents\n\ntap to continue",
    "You can also summon special zombies, tap the zombie icon below!",
    "Tap anywhere on the floor to summon the zombie",
    "Use support such as the Grenade! tap the icon to activate!",
    "Tap on any target to use Grenade",
    "Zoom In or Out by moving 2 fingers further or closer\n\ntap to continue",
    "Pan by moving 2 fingers together while screen is zoomed in\n\ntap to continue",
    "Basic tutorial completed!\n\nSTART INFECTING!\n\ntap to continue",
};

constexpr Point popupCorner{313, 60};
constexpr Point aboveSquadButton{224, 263};
constexpr Point aboveGrenadeButton{80, 263};
/// In screen pixels.
constexpr double popupTop = 2;
constexpr int secretAgentSquads = 2;
constexpr int endingTime = 500;
constexpr const char* lentSupport = "Grenade";

// These steps end with an action on the bar, so a plain tap on the map must not skip them.
bool waitsForTheBar(int step) {
    return step == releaseVirus || (step >= selectSquad && step <= throwGrenade);
}

// Most actions complete only the step that asks for them, while virusReleased counts at whatever
// step is current.
bool completes(Action action, int step) {
    switch (action) {
    case Action::virusReleased:
        return true;
    case Action::squadSelected:
        return step == selectSquad;
    case Action::squadPlaced:
        return step == dropSquad;
    case Action::supportArmed:
        return step == armGrenade;
    case Action::supportCast:
    // A refused support counts like a cast one, so the script does not get stuck on a throw that
    // was turned down.
    case Action::supportRefused:
        return step == throwGrenade;
    case Action::cancelled:
        break;
    }
    return false;
}

void takeBackLoans() {
    // The exchange empties the player's list at once, and the loop then locks the squads from the
    // old one.
    for (const auto& squad : std::exchange(world().playerSquad, {}))
        squad->locked = 1;
    WK_Status& profile = *world().playerStatus;
    profile.equippedSquads.clear();
    profile.equippedSpells.clear();
    profile.spellQuantity[lentSupport] = 0;
}

} // namespace

WK_TutorialState::WK_TutorialState() : PlayState(StateKind::tutorial, {.limitedZoom = true}, QuotaUse::count) {}

std::string WK_TutorialState::prepareLevel() {
    // Lends the first undead squad and one Grenade, which the script later asks the player to use.
    // The list of undead squads must not be empty.
    world().playerSquad.push_back(world().undeadSquads.front());
    world().playerStatus->spellQuantity[lentSupport] = 1;
    return "LevelTutorial";
}

std::string WK_TutorialState::blindText() const {
    return "TUTORIAL\nTap to start";
}

/// This listens to the map before the bar does, so a tap that the bar acts on does not also continue the script.
void WK_TutorialState::initListeners() {
    menuBar->listenerSwitch1();
    listeners += world().layerInGame->onTouch.connect([this](const auto& event) { onTouch(event); });
    listeners += menuBar->onAction.connect([this](Action action) { onBarAction(action); });
}

void WK_TutorialState::startPlay() {
    PlayState::startPlay();
    // Of the HUD's buttons only those for speed and pause remain, so no panel can be opened from
    // it in the tutorial.
    const WK_MinimapMenu& hud = *world().gameLevel->minimap;
    hud.clipTLMenu->node("objective").visible = false;
    hud.clipTLMenu->node("option").visible = false;
    hud.statusClip->node("camera").visible = false;
}

// Creates the hints and the popup before updateTutorial() runs, since that uses them without
// testing for null.
void WK_TutorialState::onBlindDismissed() {
    tutorialArrow_ = addHint("TutorialArrow");
    cursorZoomIn_ = addHint("CursorZoomIn");
    cursorPan_ = addHint("CursorPan");
    cursorTouch_ = addHint("CursorTouch");
    cursorTouch_->text("txt").visible = false;

    clip2 = overlay::Clip::create("PopupTutorial");
    clip2->setScale(WK_World::stageScale);
    // Centred across the screen: at a width of 800, a popup 300 wide starts at 250.
    clip2->moveTo({(WK_World::stageScreenWidth - clip2->width()) / 2, popupTop});
    WK_NativeOverlay::layerMenu->addChild(clip2);
    updateTutorial();
}

/// A dialog's dimmer shields the map from continue taps too.
void WK_TutorialState::onTouch(const display::TouchEvent& event) {
    const auto touches = event.touchesOn(*world().layerInGame);
    // Only a single finger that lifts counts as a tap, so moving two fingers to zoom or pan does
    // not continue the script.
    const bool tapped = touches.size() == 1 && touches.front().phase == display::TouchPhase::ended;
    // The counter is restarted when a HUD button stops time, so map taps that closely follow such
    // a press are ignored.
    if (tapped && WK_World::delayTouchCounter <= 0 && !WK_Warning::isShown() && !waitsForTheBar(switchTutorial))
        advance();
}

void WK_TutorialState::onBarAction(Action action) {
    if (completes(action, switchTutorial))
        advance();
}

void WK_TutorialState::advance() {
    ++switchTutorial;
    updateTutorial();
}

void WK_TutorialState::updateTutorial() {
    // Once the script is past its last text the popup goes, and stepTexts is no longer indexed.
    clip2->visible = switchTutorial < done;
    if (clip2->visible)
        clip2->text("txt").setText(stepTexts[switchTutorial]);
    updateHints();
    // Steps only move forward by one, so the squads appear once, on entering this step, and the
    // bar gets its next listeners just when the script first needs them.
    if (switchTutorial == secretAgents)
        createAdditionalSquads();
    if (switchTutorial == selectSquad)
        menuBar->listenerSwitch2();
    if (switchTutorial == armGrenade)
        menuBar->listenerSwitch3();
}

void WK_TutorialState::createAdditionalSquads() {
    for (int squad = 0; squad < secretAgentSquads; ++squad)
        placeSquad(world().allSquads.find("Secret Agent"), Side::enemy);
}

void WK_TutorialState::updateHints() const {
    // Everything is hidden first, so each case names only the hints of its own step and none stays
    // from the step before.
    tutorialArrow_->visible = cursorTouch_->visible = cursorZoomIn_->visible = cursorPan_->visible = false;
    switch (switchTutorial) {
    case releaseVirus:
    case dropSquad:
    case throwGrenade:
        showHint(*cursorTouch_, mapCentre);
        break;
    case selectSquad:
        showHint(*tutorialArrow_, aboveSquadButton);
        showHint(*cursorTouch_, firstSquadButton);
        break;
    case armGrenade:
        showHint(*tutorialArrow_, aboveGrenadeButton);
        showHint(*cursorTouch_, secondSupportButton);
        break;
    case zoom:
        showHint(*cursorZoomIn_, mapCentre);
        break;
    case pan:
        showHint(*cursorPan_, mapCentre);
        break;
    default:
        // Early steps that wait for a tap point at the popup. The farewell and all that follows
        // show no hint.
        if (switchTutorial <= secretAgents)
            showHint(*cursorTouch_, popupCorner);
    }
}

void WK_TutorialState::updatePlay(int elapsedTime) {
    PlayState::updatePlay(elapsedTime);
    // The flag keeps the ending from being started again in frames that still run after the change
    // of state was asked for.
    if (switchTutorial >= done && !endingFlag_)
        waitForEndingTime(elapsedTime);
}

void WK_TutorialState::waitForEndingTime(int elapsedTime) {
    // Forces that return set the count back to 0, so the player must be without them for 500 ms in
    // a row. With frames of 200 ms the count goes 200, 400, 600, and the third frame ends the
    // tutorial.
    endingCounter_ = playerHasForces() ? 0 : endingCounter_ + elapsedTime;
    if (endingCounter_ < endingTime)
        return;
    endingFlag_ = true;
    world().playerStatus->saveGame();
    changeTo<WK_GameMenuChooser>();
}

void WK_TutorialState::destroy() {
    // The loans go back before the save below, so that save writes the profile without the lent
    // Grenade and with no squads or spells equipped.
    takeBackLoans();
    PlayState::destroy();
    world().playerStatus->saveGame();
}

} // namespace game
