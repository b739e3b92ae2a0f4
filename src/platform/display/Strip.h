#pragma once

#include "platform/display/Image.h"

#include <cstdint>
#include <optional>

namespace platform::display {

/// Shows one of a list of frames, counted from 0. It starts stopped. While playing it loops at 30 frames
/// a second of real time, on or off the stage, unless the stage is stopped. Without frames it shows nothing.
class Strip : public Image {
public:
    explicit Strip(Frames frames) : frames_(std::move(frames)) {}

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const;
    /// A number outside the list gives the nearest frame. A playing strip goes on from there.
    void setCurrentFrame(int frame);
    const Texture& texture() const override;

    void play();
    void pause();
    /// Pauses and rewinds.
    void stop();
    bool isPlaying() const { return playingSince_.has_value(); }

private:
    using Image::setTexture;

    Frames frames_;
    int frame_ = 0;
    std::optional<std::int64_t> playingSince_;
};

} // namespace platform::display
