/*
 * Shows the title screen over a level that runs by itself. prepareLevel picks the level and adds a
 * starting squad, startPlay arms the music timer, and updatePlay tops up humans and zombies and
 * runs that timer. The buttons lead to other states or open the option panel, which initClip
 * builds hidden along with the news panel.
 */
#include "game/menus/WK_MainMenuState.h"

#include "game/core/WK_Advertisements.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_TextureManager.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/core/webPages.h"
#include "game/data/WK_SquadXML.h"
#include "game/menus/WK_CreditMenuState.h"
#include "game/menus/WK_NewsBar.h"
#include "game/menus/WK_OptionBar.h"
#include "game/menus/WK_ProfileState.h"
#include "platform/overlay/Clip.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr Camera::Rules cameraRules{.bottomStrip = 0, .limitedZoom = true, .panMargin = 125};
/// Zombies keep coming, from the first few squads of the table, until there are more than this many.
constexpr std::size_t zombieLimit = 5;
constexpr std::size_t zombieKinds = 2;
constexpr int zombieDelay = 300;
constexpr int musicDelay = 100;
constexpr double foldSeconds = 0.5;

} // namespace

WK_MainMenuState::WK_MainMenuState() : LevelState(StateKind::mainMenu, cameraRules, QuotaUse::none) {}

void WK_MainMenuState::onChangeAccepted() {
    WK_TextureManager::useTextureNumber = WK_TextureManager::christmasAtlas;
    WK_Advertisements::init();
}

std::string WK_MainMenuState::prepareLevel() {
    // Calling front() on an empty table would be undefined, so without undead squads no starting
    // squad is added.
    if (!world().undeadSquads.empty())
        world().playerSquad.push_back(world().undeadSquads.front());
    return WK_World::isDecember() ? "LevelMainMenuChristmas" : "LevelMainMenu";
}

void WK_MainMenuState::initClip() {
    showScreen("ScreenMainMenu", *WK_NativeOverlay::layerMenu);
    clip2->text("menuTL/gameVersion").setText(WK_World::gameVersion);

    newsBar_ = std::make_shared<WK_NewsBar>();
    newsBar_->init();
    newsBar_->hide();
    optionBar_ = std::make_shared<WK_OptionBar>(*this);
    optionBar_->init();
    optionBar_->hide();
}

void WK_MainMenuState::initListeners() {
    const auto onButton = [this](std::string_view path, auto action) {
        // The action is copied into the handler, which runs after this function and its locals are
        // gone.
        listeners += clip2->node(path).onPress.connect([action](auto&) {
            world().playClickSound();
            action();
        });
    };
    onButton("menuCM/playButton", [] { changeTo<WK_ProfileState>(); });
    onButton("menuCM/creditButton", [] { changeTo<WK_CreditMenuState>(); });
    onButton("menuCM/optionButton", [this] { optionBar_->show(); });

    overlay::Node& promotion = clip2->node("menuCM/vorulentVantailButton");
    listeners += promotion.onPress.connect([](auto&) { webPages::vantailStore.open(); });
    listeners += clip2->node("menuCM/hideButton").onPress.connect([this](auto&) { foldPromotion(); });
    listeners += webPages::makerSite.linkFrom(clip2->node("maker/weskanLogo"));
    listeners += webPages::publisherSite.linkFrom(clip2->node("publisher/logo"));
}

void WK_MainMenuState::foldPromotion() {
    const auto promotion = clip2->clip("menuCM/vorulentVantailButton").shared();
    // The goal is minus the promotion's own height: 80 high goes to y = -80. The hide button
    // shares that goal, whatever its own height.
    const tween::Goal aboveScreen{.y = -promotion->height()};
    for (const auto& part : {promotion, clip2->clip("menuCM/hideButton").shared()})
        listeners += tween::to(part, foldSeconds, aboveScreen, tween::Ease::quartOut);
}

void WK_MainMenuState::startPlay() {
    soundCounter_ = 0;
}

void WK_MainMenuState::updatePlay(int elapsedTime) {
    spawnHumans(elapsedTime);
    spawnZombies(elapsedTime);
    awaitMusic(elapsedTime);
}

void WK_MainMenuState::spawnHumans(int elapsedTime) const {
    if (elapsedTime > 0 && WK_World::squadCounter <= WK_World::squadMax)
        drawHumanSquad();
}

void WK_MainMenuState::spawnZombies(int elapsedTime) {
    if (world().unitListPlayer.size() > zombieLimit)
        return;
    // With more zombies than the limit this is not reached, so zombieDelayCounter_ stands still
    // until there is room again.
    if (!hasWaited(zombieDelayCounter_, zombieDelay, elapsedTime))
        return;

    const SquadRecords& records = world().undeadSquads;
    // The table may hold fewer squads than zombieKinds, so the index is checked before use; one
    // beyond the end places nobody.
    const int kind = randomIndex(zombieKinds, 100);
    // Pellick's entrance would freeze the scene and take over the music.
    if (kind < std::ssize(records) && records[kind]->name != "Pellick")
        placeSquad(records[kind], Side::player);
}

// The test comes before the addition, so the music starts one update after the limit is passed:
// steps of 40 give 40, 80 and 120, and the fourth update plays it. Resetting the counter makes
// this happen once per startPlay.
void WK_MainMenuState::awaitMusic(int elapsedTime) {
    if (!soundCounter_)
        return;
    if (*soundCounter_ > musicDelay) {
        soundCounter_.reset();
        world().playMenuSound(false, 0);
    } else {
        *soundCounter_ += elapsedTime;
    }
}

void WK_MainMenuState::destroy() {
    optionBar_->destroy();
    newsBar_->destroy();
    LevelState::destroy();
    WK_World::enemyCharSisa = 0;
}

} // namespace game
