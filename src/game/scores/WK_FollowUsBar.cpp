/*
 * Opens social pages and pays gold for each one a while after its button is clicked. visit opens
 * the page and starts a wait, count adds up the time frame by frame and pays, and showReward sets
 * the button to match. One index ties a row of pages to its place in waits_, and the done flags
 * live in the profile, so they outlast the panel.
 */
#include "game/scores/WK_FollowUsBar.h"

#include "game/core/WK_World.h"
#include "game/core/webPages.h"
#include "game/profile/WK_Status.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr int rewardDelay = 5000;
constexpr int rewardGold = 1000;
constexpr double waitingOpacity = 0.5;

// The flag is a pointer to a member because the table is constant; done() looks it up in the
// current profile at each call.
struct SocialPage {
    const char* button;
    const char* loading;
    webPages::Page page;
    bool WK_Status::*doneFlag;

    bool& done() const { return (*world().playerStatus).*doneFlag; }
};

constexpr std::array<SocialPage, 4> pages{{
    {"facebookButton", "fbLoading", webPages::makerFacebook, &WK_Status::fbDone},
    {"twitterButton", "twitterLoading", webPages::makerTwitter, &WK_Status::twitterDone},
    {"facebookCrestwoldButton", "cwfbLoading", webPages::publisherFacebook, &WK_Status::crestwoldFbDone},
    {"twitterCrestwoldButton", "cwtwitterLoading", webPages::publisherTwitter, &WK_Status::crestwoldTwitterDone},
}};

} // namespace

void WK_FollowUsBar::destroy() {
    // Dropping the handles ends the frame callbacks, which hold this, before the panel is taken
    // down.
    waits_ = {};
    DropPanel::destroy();
}

void WK_FollowUsBar::initClip() {
    hangClip("ScreenFollow");
    for (std::size_t page = 0; page < pages.size(); ++page)
        showReward(page);
}

void WK_FollowUsBar::initListeners() {
    listeners += clip2->node("closeBut").onPress.connect([this](auto&) { close(); });
    for (std::size_t page = 0; page < pages.size(); ++page)
        listeners += clip2->node(pages[page].button).onClick.connect([this, page](auto&) { visit(page); });
    listeners += onHidden.connect(WK_WorldMapState::restoreMenu);
}

void WK_FollowUsBar::close() {
    world().playClickSound();
    if (const auto map = WK_WorldMapState::current())
        map->hideFollow();
    else
        hide();
}

void WK_FollowUsBar::visit(std::size_t page) {
    world().playClickSound();
    pages[page].page.open();
    // A page that has paid still opens, but starts no new wait.
    if (pages[page].done())
        return;
    overlay::Clip& loading = clip2->clip(pages[page].loading);
    loading.visible = true;
    loading.play();
    clip2->node(pages[page].button).alpha = waitingOpacity;
    // A second click during the wait replaces the handle and keeps the counter, so it neither
    // restarts the wait nor counts twice a frame.
    waits_[page].counting = runtime::onFrame().connect([this, page] { count(page); });
}

void WK_FollowUsBar::count(std::size_t page) {
    Wait& wait = waits_[page];
    // With an elapsedTime of 40 a frame, the 125th frame reaches 5000 and pays.
    wait.counter += world().elapsedTime;
    if (wait.counter < rewardDelay)
        return;
    wait.counting.cancel();
    // exchange raises the flag and returns its old value, so the gold is added only on the first
    // time.
    if (!std::exchange(pages[page].done(), true))
        world().playerStatus->gold += rewardGold;
    showReward(page);
}

void WK_FollowUsBar::showReward(std::size_t page) const {
    overlay::Clip& button = clip2->clip(pages[page].button);
    button.alpha = 1;
    button.gotoAndStop(pages[page].done() ? "done" : "open");
    overlay::Clip& loading = clip2->clip(pages[page].loading);
    loading.visible = false;
    loading.stop();
}

} // namespace game
