/*
 * Switches between the world, one continent and the panels that cover them. Opening a continent
 * builds a fresh city panel and hides the world. Leaving it only starts a slide, and the city
 * panel calls back at the end to bring the world in again. Covering panels go through one pair of
 * methods, which mark the maps as covered and later lift that mark, with `state_` telling which
 * map returns. Each update also refreshes the figures in the menu and drives a recurring test for
 * the ending.
 */
#include "game/worldmap/WK_WorldMapState.h"

#include "game/achievements/WK_AchievementHandler.h"
#include "game/achievements/WK_AchievementMenuBar.h"
#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_Warning.h"
#include "game/core/WK_World.h"
#include "game/core/counters.h"
#include "game/core/numbers.h"
#include "game/data/WK_Parser.h"
#include "game/laboratory/WK_ArmyManagementBar.h"
#include "game/menus/WK_OptionBar.h"
#include "game/play/WK_EndingState.h"
#include "game/play/WK_TriviaState.h"
#include "game/profile/WK_Status.h"
#include "game/scores/WK_FollowUsBar.h"
#include "game/scores/WK_HighscoreBar.h"
#include "game/worldmap/WK_RegionMenuBar.h"
#include "game/worldmap/WK_WorldMapMenuBar.h"
#include "platform/display/Node.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

constexpr int mapMusic = 1;
constexpr int resultsBeforeFollowUs = 4;

WK_Status& profile() {
    return *world().playerStatus;
}

// Due after enough results, if the panel has not been out yet and at least one of the two networks
// is still undone. Having done only one of them does not stop it.
bool followUsIsDue() {
    return WK_World::fbOutCounter >= resultsBeforeFollowUs && !WK_World::fbOut &&
           !(profile().fbDone && profile().twitterDone);
}

// The flag is set here but not cleared, so once it is true the answer stays true whatever the city
// records say later.
bool checkDestroyAll() {
    if (std::ranges::all_of(world().parser->regionsVector, [](const auto& city) { return city->destroyed; }))
        profile().destroyAll = true;
    return profile().destroyAll;
}

} // namespace

WK_WorldMapState::WK_WorldMapState(std::shared_ptr<WK_WorldMapXML> worldXML, bool closeLabForce)
    : WK_GameState(StateKind::worldMap), worldXML_(std::move(worldXML)), closeLabForce_(closeLabForce) {}

std::shared_ptr<WK_WorldMapState> WK_WorldMapState::current() {
    // The cast gives null when another kind of screen is current, which callers must check.
    return std::dynamic_pointer_cast<WK_WorldMapState>(WK_GameManager::getInstance().currentState);
}

void WK_WorldMapState::restoreMenu() {
    if (const auto worldMap = current())
        worldMap->screenMapMenu->visible = true;
}

void WK_WorldMapState::newGamePlus() {
    WK_Warning::showCommand("If you start Harder Mode, all upgrades will be resetted except the support and the game "
                            "gets harder\nContinue?",
                            [] {
                                // The profile is reset and saved only once the change of screen
                                // has been accepted. Doing it earlier would wipe the upgrades even
                                // if the change were refused.
                                if (!changeTo<WK_WorldMapState>(nullptr, true))
                                    return;
                                profile().newGamePlus();
                                profile().saveGame();
                            });
}

void WK_WorldMapState::onChangeAccepted() {
    // Stops touches on the root and game layers as soon as the change to this screen is certain.
    world().layerRoot->touchable = world().layerInGame->touchable = false;
}

void WK_WorldMapState::init() {
    WK_GameState::init();
    WK_AchievementHandler::getInstance().checkGlobalAchievements();
    WK_AchievementHandler::getInstance().checkSpecialItems();
    initMenuBar();
    showProfile();
    world().playMenuSound(false, mapMusic);
    // Last, so that it holds the grants and the locks that the panels have just worked out.
    profile().saveGame();
    WK_Advertisements::showInterstitialIfDue();
}

void WK_WorldMapState::initClip() {
    showScreen("MapOcean", *WK_NativeOverlay::layerMenu);
    screenMapMenu = overlay::Clip::create("ScreenMapMenu");
    WK_NativeOverlay::fitDesignSpace(*screenMapMenu);
    WK_NativeOverlay::layerFrontMenu->addChild(screenMapMenu);
    screenMapMenu->node("menuBM/hardMode").visible = profile().completedTheGame;
}

void WK_WorldMapState::initListeners() {
    const overlay::Clip& bar = screenMapMenu->clip("menuBM");
    listeners += bar.node("armyButton").onPress.connect([this](auto&) { showArmyManagement(); });
    listeners += bar.node("worldButton").onPress.connect([this](auto&) { backToWorld(); });
    listeners += bar.node("achieveButton").onPress.connect([this](auto&) { showAchievement(); });
    listeners += bar.node("newsButton").onPress.connect([this](auto&) { showTrivia(); });
    listeners += bar.node("scoreButton").onClick.connect([this](auto&) { showHighscore(); });
    listeners += bar.node("hardMode").onClick.connect([](auto&) { newGamePlus(); });
    listeners += bar.node("menuButton").onPress.connect([this](auto&) {
        world().playClickSound();
        showOption();
    });
    listeners += bar.node("followButton").onPress.connect([this](auto&) {
        world().playClickSound();
        showFollow();
    });
}

void WK_WorldMapState::initMenuBar() {
    worldMenuBar = std::make_shared<WK_WorldMapMenuBar>(*this);
    worldMenuBar->init();
    // The world panel must exist by now, because opening a continent hides it.
    if (worldXML_)
        returnFromLevel();
}

void WK_WorldMapState::returnFromLevel() {
    // The continent is opened only to unlock its next city; it fades the world in as it leaves.
    openRegionBar(std::exchange(worldXML_, nullptr));
    // Called straight after the slide in has begun. `state_` is still View::world, since
    // showRegionBar() was bypassed, and the button back to the world is not turned on.
    hideRegionBar();

    // At most one panel opens by itself, and the follow panel comes before the laboratory. Setting
    // `fbOut` keeps it from being due again while that flag stands.
    if (followUsIsDue()) {
        WK_World::fbOut = true;
        showFollow();
    } else if (profile().autoShowLabChecked && !closeLabForce_) {
        showArmyManagement();
    }
}

void WK_WorldMapState::update(int elapsedTime) {
    if (armyMenuBar_)
        armyMenuBar_->update(elapsedTime);
    showProfile();
    updateEndingTest(elapsedTime);
}

void WK_WorldMapState::showProfile() const {
    screenMapMenu->text("menuTL/orbs").setText(toText(profile().gold));
    screenMapMenu->text("menuTLDate/days").setText(std::to_string(profile().days));
}

void WK_WorldMapState::updateEndingTest(int elapsedTime) {
    // The gate would drop the change, and the ending would come seconds late.
    if (WK_GameManager::getInstance().gateMoving())
        return;
    // The first update on this screen tests at once. After that the flag holds the test back until
    // the wait is over, and the update that ends the wait only clears the flag, so the test itself
    // runs on the next one.
    if (!checkDestroyOnce_) {
        checkDestroyOnce_ = true;
        if (checkDestroyAll())
            changeTo<WK_EndingState>();
        return;
    }
    if (hasWaited(checkDestroyCounter_, checkDestroyDelay_, elapsedTime)) {
        checkDestroyOnce_ = false;
        // Each round asks for a longer wait than the last: 5000, then 10000, then 15000.
        checkDestroyDelay_ += checkDestroyStep;
    }
}

void WK_WorldMapState::destroy() {
    WK_GameState::destroy();
    // Panels that were never opened are null and are skipped.
    for (const auto& panel : std::initializer_list<std::shared_ptr<WK_MenuBar>>{
             worldMenuBar, regionMenuBar, achievementBar_, armyMenuBar_, optionBar_, followUsBar_, highScoreBar_})
        if (panel)
            panel->destroy();
    if (screenMapMenu)
        screenMapMenu->removeFromParent();
}

void WK_WorldMapState::showRegionBar(std::shared_ptr<WK_WorldMapXML> map) {
    openRegionBar(std::move(map));
    screenMapMenu->node("menuBM/worldButton").visible = true;
    // From here on uncoverMap() returns to the continent, and it relies on `regionMenuBar` being
    // set whenever this is View::region.
    state_ = View::region;
}

void WK_WorldMapState::openRegionBar(std::shared_ptr<WK_WorldMapXML> map) {
    // An earlier city panel may still be sliding away. It is destroyed first, before its pointer
    // is replaced by the new one.
    if (regionMenuBar)
        regionMenuBar->destroy();
    regionMenuBar = std::make_shared<WK_RegionMenuBar>(*this, std::move(map));
    regionMenuBar->init();
    regionMenuBar->show();
    worldMenuBar->hide();
}

void WK_WorldMapState::backToWorld() {
    screenMapMenu->node("menuBM/worldButton").visible = false;
    // `state_` stays View::region during the slide and changes in showWorldBar(), together with
    // the pointer. A panel opened and closed in between therefore still finds the city panel
    // there.
    hideRegionBar();
    world().playClickSound();
}

void WK_WorldMapState::hideRegionBar() const {
    if (regionMenuBar)
        regionMenuBar->hide();
}

void WK_WorldMapState::showWorldBar() {
    // The city panel calls this from its own callback and holds itself alive meanwhile, so
    // dropping the pointer here does not end it in mid-call.
    regionMenuBar = nullptr;
    worldMenuBar->show();
    state_ = View::world;
}

void WK_WorldMapState::showTrivia() {
    // This screen is kept as it is, for the trivia screen to come back to.
    if (WK_GameManager::getInstance().changeGameState(std::make_shared<WK_TriviaState>(), false, true, false))
        screenMapMenu->visible = false;
}

// Puts a panel over whichever map is showing. The maps are marked first so that they ignore
// presses, then the panel is made if needed and shown. Later calls reuse the same object, so a
// panel's init() runs once while its show() runs at every opening.
template <class Panel, class... Args>
void WK_WorldMapState::coverMap(std::shared_ptr<WK_MenuBar>& panel, Args&... args) {
    worldMenuBar->isHidden = true;
    if (regionMenuBar) {
        regionMenuBar->hideObjectiveBar();
        regionMenuBar->isHidden = true;
    }
    if (!panel) {
        panel = std::make_shared<Panel>(args...);
        panel->init();
    }
    panel->show();
    screenMapMenu->visible = false;
    // The world is hidden even when a continent is open. The city map stays where it is and is
    // merely marked, so uncovering it needs no new slide.
    worldMenuBar->hide();
}

void WK_WorldMapState::uncoverMap(WK_MenuBar& panel) {
    if (state_ == View::region) {
        // The world keeps its own mark while a continent is open. The end of its next fade clears
        // it.
        regionMenuBar->isHidden = false;
    } else {
        worldMenuBar->isHidden = false;
        worldMenuBar->show();
    }
    // The menu is not restored here: a panel does that through restoreMenu() after its slide.
    panel.hide();
}

void WK_WorldMapState::showArmyManagement() {
    world().playClickSound();
    coverMap<WK_ArmyManagementBar>(armyMenuBar_, *this);
}

void WK_WorldMapState::showOption() {
    world().playClickSound();
    coverMap<WK_OptionBar>(optionBar_, *this);
}

void WK_WorldMapState::showAchievement() {
    world().playClickSound();
    coverMap<WK_AchievementMenuBar>(achievementBar_);
}

void WK_WorldMapState::showFollow() {
    coverMap<WK_FollowUsBar>(followUsBar_);
}

void WK_WorldMapState::showHighscore() {
    coverMap<WK_HighscoreBar>(highScoreBar_);
}

} // namespace game
