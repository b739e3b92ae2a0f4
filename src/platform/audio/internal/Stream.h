#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;
struct SDL_RWops;
struct _SDL_AudioStream;

namespace platform::audio::internal {

inline constexpr int sampleRate = 44100;
inline constexpr int channelCount = 2;

/// From a volume between 0 and 1 to the scale that SDL mixes with.
int mixerVolume(double volume);

/// Decodes an Ogg Vorbis track piece by piece into 16-bit stereo at `sampleRate`.
class Stream {
public:
    /// The bytes must outlive the stream. If they are no track, it is silent.
    Stream(std::string_view ogg, int times);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream();

    /// Adds the next samples to those in `output`; after the last repeat it adds nothing.
    void mixInto(std::span<std::int16_t> output, double volume);

private:
    void decodeMore();

    SDL_RWops* source_;
    std::unique_ptr<OggVorbis_File> file_;
    _SDL_AudioStream* converter_ = nullptr;
    int timesLeft_ = 0;
};

} // namespace platform::audio::internal
