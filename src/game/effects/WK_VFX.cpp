/*
 * Runs frame animations that sit in the world's `listSFX` and borrow their clips from a pool. The
 * clip plays by its own clock, while `update` watches it for the end and calls `step` at
 * intervals; the first step after the end destroys the effect. A looping clip is not watched, so
 * here it runs until `destroy` is called from elsewhere.
 */
#include "game/effects/WK_VFX.h"

#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/lists.h"

namespace game {

std::shared_ptr<WK_VFX> WK_VFX::start(const std::string& name, int animationTime, double scale, bool infinite,
                                      bool individualObject) {
    auto effect = std::make_shared<WK_VFX>(name, animationTime, scale, infinite);
    if (individualObject)
        world().layerVisualEffect->addChild(effect->clip);
    world().listSFX.push_back(effect);
    return effect;
}

WK_VFX::WK_VFX(std::string name, int animationTime, double scale, bool clipLoops)
    : clip(WK_ObjectPooler::get<display::Strip>(name)), name_(std::move(name)), clipLoops_(clipLoops) {
    if (!clip)
        clip = std::make_shared<display::Strip>(WK_TextureDataArray::getFrames(name_));
    // A total of 1000 ms over 30 frames gives 33 ms. With no frames the delay stays 0 and each
    // update steps.
    if (clip->numFrames() > 0)
        delay = animationTime / clip->numFrames();
    clip->setScale(scale);
    clip->moveTo({-clip->width() / 2, -clip->height()});
    clip->setCurrentFrame(1);
    clip->play();
}

void WK_VFX::update(int elapsedTime) {
    if (!clipLoops_)
        watchClip();
    timeCounter += elapsedTime;
    if (timeCounter >= delay)
        step();
}

/// The clip runs on its own clock and may pass its last two frames between two steps. It is then held on the last.
void WK_VFX::watchClip() {
    const int frame = clip->currentFrame();
    const int lastFrame = clip->numFrames() - 1;
    // A frame lower than the last one seen means that the clip has wrapped round.
    const bool startedOver = frame < shownFrame_;
    shownFrame_ = frame;
    // Once set, this stays set. With ten frames the end counts from frame 8, but the clip is held
    // at 9.
    reachedEnd_ = reachedEnd_ || startedOver || frame >= lastFrame - 1;
    if (startedOver || frame == lastFrame) {
        clip->pause();
        clip->setCurrentFrame(lastFrame);
    }
}

void WK_VFX::step() {
    timeCounter = 0;
    if (reachedEnd_)
        destroy();
}

void WK_VFX::destroy() {
    // A null `clip` marks an effect that has already ended, so a second call does nothing.
    if (!clip)
        return;
    clip->stop();
    clip->removeFromParent();
    WK_ObjectPooler::add(name_, std::move(clip));
    // This comes last, as the list may hold the last reference to the effect.
    removeFrom(world().listSFX, this);
}

} // namespace game
