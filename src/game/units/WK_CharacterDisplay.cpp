/*
 * Drives a menu figure whose animation alternates between walking and attacking. Each update picks
 * the animation, advances the controller and copies its current frame to the clip, so init must
 * have made the clip first.
 */
#include "game/units/WK_CharacterDisplay.h"

#include "game/core/counters.h"
#include "game/data/WK_CharXML.h"
#include "platform/overlay/Clip.h"
#include "platform/runtime/runtime.h"

namespace game {

namespace {

constexpr int animationChangeDelay = 5000;
constexpr double figureScale = 2;

} // namespace

void WK_CharacterDisplay::init() {
    initAnimationController();
    clip_ = overlay::Clip::create(charXML->imageWClass);
    if (!clip_) {
        runtime::trace("No clip is named " + charXML->imageWClass);
        // An empty clip keeps the later calls on clip_ from meeting a null pointer.
        clip_ = overlay::Clip::create();
    }
    clip_->setScale(figureScale);
    clip_->gotoAndStop(1);
    layerDisplay = overlay::Clip::create();
    layerDisplay->addChild(clip_);
}

void WK_CharacterDisplay::update(int elapsedTime) {
    animationController.playAnimation(attacking_ ? Animation::attack : Animation::walk);
    changeAnimation(elapsedTime);
    animationController.update(elapsedTime);
    clip_->gotoAndStop(animationController.getCurrentFrame());
}

void WK_CharacterDisplay::changeAnimation(int elapsedTime) {
    if (!hasWaited(animationChangeCounter, animationChangeDelay, elapsedTime))
        return;
    // Takes effect on the next update, because this one has already chosen its animation.
    attacking_ = !attacking_;
}

void WK_CharacterDisplay::destroyClip() {
    clip_->removeFromParent();
    layerDisplay->removeFromParent();
}

} // namespace game
