#pragma once

#include "platform/Signal.h"

#include <string>
#include <string_view>

/// Sounds go by their class name, and volumes from 0 to 1. A name that has no sound plays nothing.
/// Without a sound device everything here works as usual, in silence.
namespace platform::audio {

bool exists(std::string_view name);

/// Plays a short sound, over whatever else sounds, `times` times in a row.
void play(std::string_view name, double volume, int times = 1);
/// Reports the name and volume of every call of `play`.
Signal<std::string_view, double>& onPlay();

/// Plays one long track at a time, decoding it as it goes.
class Channel {
public:
    /// Replaces the current track.
    void play(std::string_view name, double volume, int times);
    void stop();
    /// Takes effect at once.
    void setVolume(double volume);

    double volume() const { return volume_; }
    /// The track last started; empty once it has been stopped.
    const std::string& track() const { return track_; }

private:
    friend Channel& music();
    friend Channel& ambient();
    explicit Channel(int stream) : stream_(stream) {}

    int stream_;
    double volume_ = 1;
    std::string track_;
};

Channel& music();
Channel& ambient();

} // namespace platform::audio
