/*
 * Derives the shown frame from the stage's running time, so a playing strip needs no call per
 * frame: it keeps only the frame and the time from which it counts.
 */
#include "platform/display/Strip.h"

#include "platform/display/Stage.h"
#include "platform/runtime/internal/clock.h"

namespace platform::display {

int Strip::currentFrame() const {
    if (!playingSince_ || frames_.empty())
        return frame_;
    const auto framesPlayed = (stage().runningTime() - *playingSince_) / runtime::internal::ticksPerFrame;
    // From frame 3 of 5, after 4 frames: (3 + 4) % 5 = 2.
    return static_cast<int>((frame_ + framesPlayed) % numFrames());
}

void Strip::setCurrentFrame(int frame) {
    // The lower bound is applied last, so an empty list, whose upper bound is -1, gives 0.
    frame_ = std::max(0, std::min(frame, numFrames() - 1));
    if (playingSince_)
        playingSince_ = stage().runningTime();
}

const Texture& Strip::texture() const {
    return frames_.empty() ? Image::texture() : frames_[currentFrame()];
}

void Strip::play() {
    if (!playingSince_)
        playingSince_ = stage().runningTime();
}

void Strip::pause() {
    // Must come before the reset, since the current frame depends on the start time.
    frame_ = currentFrame();
    playingSince_.reset();
}

void Strip::stop() {
    frame_ = 0;
    playingSince_.reset();
}

} // namespace platform::display
