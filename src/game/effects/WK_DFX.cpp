/*
 * Plays a hit animation by its own step counter and strikes the blast's area on the way. The
 * inherited `update` calls `step` once a frame's time has passed, and `step` has to clear that
 * timer itself. The clip is passed as looping, so the base class does not watch for its end, and
 * the counter decides when to destroy the effect.
 */
#include "game/effects/WK_DFX.h"

#include "game/core/WK_World.h"

namespace game {

std::shared_ptr<WK_DFX> WK_DFX::start(const std::string& name, int animationTime, Loop loop, Blast blast) {
    auto effect = std::make_shared<WK_DFX>(name, animationTime, loop, std::move(blast));
    world().layerBehindDynamicObjects->addChild(effect->clip);
    world().listSFX.push_back(effect);
    return effect;
}

WK_DFX::WK_DFX(std::string name, int animationTime, Loop loop, Blast blast)
    : WK_VFX(std::move(name), animationTime, 1, true), loop_(loop), blast_(std::move(blast)) {}

/// A jump back leaves the timer running, so the next step follows in the next frame.
void WK_DFX::step() {
    // Comes before the jump, so a hit due on the jump's own step still counts. With a start of 3,
    // an end of 8 and a hit at 5, a pass strikes at 5 and jumps from 6 to 3.
    if (animationCounter >= loop_.hit && !hitPeople) {
        blast_.hitUnitsInArea();
        hitPeople = true;
    }
    if (loopCounter < loop_.count && animationCounter >= loop_.end - 2) {
        animationCounter = loop_.start;
        clip->setCurrentFrame(loop_.start);
        ++loopCounter;
        hitPeople = false;
    } else if (animationCounter >= clip->numFrames() - 2) {
        destroy();
    } else {
        timeCounter = 0;
        ++animationCounter;
    }
}

} // namespace game
