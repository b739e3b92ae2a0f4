#pragma once

#include "platform/audio/internal/Stream.h"

#include <array>
#include <map>
#include <mutex>

struct Mix_Chunk;

namespace platform::audio::internal {

/// The open sound card. Short sounds are decoded at their first use and kept; the two long tracks are
/// decoded on the sound thread as they play. There is at most one, and none in a headless run.
class Device {
public:
    /// Says so on standard error, and gives nothing, if there is no sound card.
    static std::unique_ptr<Device> open();
    static Device* current();
    ~Device();

    void playEffect(std::string_view ogg, double volume, int times);
    /// A null `stream` silences that track.
    void setStream(int track, std::unique_ptr<Stream> stream);
    void setVolume(int track, double volume);

private:
    struct Track {
        std::unique_ptr<Stream> stream;
        double volume = 1;
    };

    Device();
    static void mixTracks(void* device, std::uint8_t* bytes, int count);

    std::map<const char*, Mix_Chunk*> effects_;
    std::mutex tracksMutex_;
    std::array<Track, 2> tracks_;
};

} // namespace platform::audio::internal
