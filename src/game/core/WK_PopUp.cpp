/*
 * Shows queued banners one at a time with a single reused clip, which goes from idle through
 * sliding in, staying and sliding out. The frame listener drives it: each frame moves the clip,
 * then checks the wait, then starts the next banner if the phase is idle. The first use builds the
 * clip, so the popup layer and the stage size must be set by then.
 */
#include "game/core/WK_PopUp.h"

#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_World.h"
#include "game/core/counters.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"

#include <utility>

namespace game {
namespace {

constexpr int showDelay = 2000;
/// Screen pixels a frame.
constexpr double speed = 5;

} // namespace

WK_PopUp& WK_PopUp::getInstance() {
    static WK_PopUp& instance = *new WK_PopUp;
    return instance;
}

WK_PopUp::WK_PopUp() : clip_(overlay::Clip::create("Popup")) {
    clip_->setScale(WK_World::stageScale);
    clip_->moveTo({(WK_World::stageScreenWidth - clip_->width()) / 2, -clip_->height()});
    clip_->visible = false;
    WK_NativeOverlay::layerPopup->addChild(clip_);

    listeners_ += runtime::onFrame().connect([this] { update(); });
    listeners_ += clip_->node("closeBut").onClick.connect([this](auto&) {
        world().playClickSound();
        // Fills the wait, so a banner that is still sliding in first arrives and then leaves
        // without staying.
        showCounter_ = showDelay;
    });
}

void WK_PopUp::append(std::string text, std::shared_ptr<overlay::Clip> icon) {
    if (icon)
        icon->moveTo({-icon->width() / 2, -icon->height() / 2});
    else
        icon = overlay::Clip::create("IconSkullStar");
    queue_.push_back({std::move(text), std::move(icon)});
}

void WK_PopUp::update() {
    const int now = runtime::milliseconds();
    const int elapsed = now - std::exchange(oldTime_, now);
    slide();
    if (phase_ == Phase::staying && hasWaited(showCounter_, showDelay, elapsed))
        phase_ = Phase::slidingOut;
    if (phase_ == Phase::idle && !queue_.empty())
        showNext();
}

void WK_PopUp::slide() {
    if (phase_ == Phase::slidingIn) {
        // Steps are per frame, not per ms. A clip 62 high goes from -62 to 3 in 13 frames, and the
        // phase changes on the frame after.
        if (clip_->y < 0)
            clip_->y += speed;
        else
            phase_ = Phase::staying;
    } else if (phase_ == Phase::slidingOut) {
        if (clip_->y > -clip_->height()) {
            clip_->y -= speed;
        } else {
            phase_ = Phase::idle;
            clip_->visible = false;
        }
    }
}

void WK_PopUp::showNext() {
    // Taken out before `pop_front` destroys the element. The caller has checked that the queue is
    // not empty.
    const Banner banner = std::move(queue_.front());
    queue_.pop_front();
    clip_->text("info").setText(banner.text);
    overlay::Clip& holder = clip_->clip("placeHolder");
    holder.removeChildren();
    holder.addChild(banner.icon);

    clip_->visible = true;
    phase_ = Phase::slidingIn;
    world().playPopSound();
}

} // namespace game
