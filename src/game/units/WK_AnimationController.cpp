/*
 * Turns elapsed milliseconds into the frame due in the one running pose. `playAnimation` rewinds a
 * registered range, `update` advances its counter, and `getCurrentFrame` adds that counter to the
 * start of the range. After each update the counter is below the length of the range, so the frame
 * stays before `end`.
 */
#include "game/units/WK_AnimationController.h"

#include "game/core/numbers.h"

namespace game {

void WK_AnimationController::registerAnimation(Animation name, int start, int end, int animationSpeed) {
    // Replaces the whole record, so progress is lost and the pose is no longer playing.
    record(name) = {.start = start, .end = end, .animationSpeed = animationSpeed};
}

void WK_AnimationController::changeAnimationSpeed(Animation name, int animationSpeed) {
    record(name).animationSpeed = animationSpeed;
}

void WK_AnimationController::playAnimation(Animation name, bool playOnce, bool stopAtEnd) {
    WK_AnimationObject& animation = record(name);
    // Refusing an empty range also keeps `update` from dividing by a length of zero.
    if (currAnimation == name || animation.end <= animation.start)
        return;
    currAnimation = name;
    animation.animationCounter = 0;
    animation.timeCounter = 0;
    animation.playing = true;
    animation.playOnce = playOnce;
    animation.stopAtEnd = stopAtEnd;
}

void WK_AnimationController::update(int elapsedTime) {
    if (!currAnimation || !record(*currAnimation).playing)
        return;
    WK_AnimationObject& animation = record(*currAnimation);
    const int length = animation.end - animation.start;
    // Milliseconds for one frame: 500 for 10 frames gives 50. Two updates of 33 make 66, which
    // moves one frame on and drops 16.
    const double period = static_cast<double>(animation.animationSpeed) / length;

    animation.timeCounter += elapsedTime;
    if (animation.timeCounter >= period) {
        // A pose without a duration is over at once; otherwise an attack would wait for it for ever.
        animation.animationCounter += period > 0 ? toInt(animation.timeCounter / period) : length;
        // The rest of a period is dropped, which sets the pace of every attack.
        animation.timeCounter = 0;
    }
    if (animation.animationCounter >= length) {
        animation.playing = !animation.playOnce;
        // A single pass either rests on its last frame or returns to its first. A loop restarts at
        // its first frame, however far it overshot.
        animation.animationCounter = animation.playOnce && animation.stopAtEnd ? length - 1 : 0;
    }
}

const WK_AnimationObject* WK_AnimationController::getObjectAnimation() const {
    return currAnimation ? &arrayOfAnimations[static_cast<std::size_t>(*currAnimation)] : nullptr;
}

int WK_AnimationController::getCurrentFrame() const {
    const WK_AnimationObject* animation = getObjectAnimation();
    return animation ? animation->start + animation->animationCounter : 1;
}

bool WK_AnimationController::isOnLastFrame() const {
    const WK_AnimationObject* animation = getObjectAnimation();
    // `end` is exclusive: a range from 1 to 10 has 9 as its last frame.
    return animation && getCurrentFrame() >= animation->end - 1;
}

} // namespace game
