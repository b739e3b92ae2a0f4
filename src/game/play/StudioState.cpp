/*
 * Shows the result screen with a costume that the player can change. `buildStudio` has to come
 * first, since the other methods reach into the screen's clip. The arrow buttons go through
 * `stepCostume` to `wear`, which keeps `costume_` and the picture in step.
 */
#include "game/play/StudioState.h"

#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/profile/WK_Status.h"
#include "platform/overlay/Clip.h"

#include <algorithm>

namespace game {

std::string StudioState::randomCostume() {
    // With one costume or none there is nothing to choose, so the normal one is used.
    const auto& owned = world().playerStatus->unlockedCostume;
    if (owned.size() <= 1)
        return WK_Status::normalCostume;
    return owned[wholeNumberBelow(static_cast<int>(owned.size()))];
}

void StudioState::buildStudio(overlay::Clip& layer, std::string costume) {
    showScreen("ScreenResult", layer);
    wear(std::move(costume));
}

void StudioState::showHeadlines(std::string_view title, std::string_view townLine, std::string_view news) const {
    clip2->text("menuTM/screenTitle").setText(title);
    clip2->text("menuCM/townName").setText(townLine);
    clip2->text("newsText").setText(news);
}

void StudioState::showCostumeButtons(bool visible) const {
    clip2->node("prevCostumeButton").visible = clip2->node("nextCostumeButton").visible = visible;
}

void StudioState::initListeners() {
    listeners += clip2->node("backButton").onPress.connect([this](auto&) { onBack(); });
    listeners += clip2->node("prevCostumeButton").onPress.connect([this](auto&) { stepCostume(-1); });
    listeners += clip2->node("nextCostumeButton").onPress.connect([this](auto&) { stepCostume(1); });
}

void StudioState::stepCostume(int step) {
    const auto& owned = world().playerStatus->unlockedCostume;
    if (owned.empty())
        return;
    const auto worn = std::ranges::find(owned, costume_);
    // A worn costume that is not owned has no place in the list, so stepping enters at the near
    // end. Otherwise the list wraps: from the first of five, a step of -1 gives (0 - 1 + 5) % 5 =
    // 4. Without the added size the remainder would be negative.
    if (worn == owned.end())
        wear(step > 0 ? owned.front() : owned.back());
    else
        wear(owned[(worn - owned.begin() + step + std::ssize(owned)) % std::ssize(owned)]);
}

void StudioState::wear(std::string costume) {
    costume_ = std::move(costume);
    // The costume's name is also the frame label, so it must match one in the clip.
    clip2->clip("completedCostume").gotoAndStop(costume_);
}

} // namespace game
