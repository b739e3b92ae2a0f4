/*
 * Owns the SDL mixer while it is open and feeds it in two ways. Effects play on mixer voices from
 * decoded chunks kept in `effects_`. Long tracks are pulled by `mixTracks`, which the mixer calls
 * on its own thread, so `tracksMutex_` guards `tracks_`.
 */
#include "platform/audio/internal/Device.h"

#include "platform/runtime/internal/QuietErrors.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

namespace platform::audio::internal {
namespace {

constexpr int samplesPerBuffer = 1024;
constexpr int maxOverlappingEffects = 32;
constexpr int anyGroup = -1;

Device* openDevice = nullptr;

bool openMixer() {
    const runtime::internal::QuietErrors quiet;
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, samplesPerBuffer, nullptr, 0) == 0;
}

int freeOrOldestVoice() {
    const int voice = Mix_GroupAvailable(anyGroup);
    // With all voices busy, the one that has played longest gives way to the new effect.
    return voice >= 0 ? voice : Mix_GroupOldest(anyGroup);
}

} // namespace

std::unique_ptr<Device> Device::open() {
    if (!openMixer()) {
        fmt::print(stderr, "vorulent: no sound device, so the game will be silent ({})\n", Mix_GetError());
        return nullptr;
    }
    return std::unique_ptr<Device>(new Device);
}

Device* Device::current() {
    return openDevice;
}

Device::Device() {
    openDevice = this;
    Mix_AllocateChannels(maxOverlappingEffects);
    Mix_HookMusic(mixTracks, this);
}

Device::~Device() {
    openDevice = nullptr;
    // Unhooked before the members die, because the callback reads `tracks_` through `this`.
    Mix_HookMusic(nullptr, nullptr);
    for (const auto& [bytes, chunk] : effects_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

void Device::playEffect(std::string_view ogg, double volume, int times) {
    if (times < 1 || mixerVolume(volume) == 0)
        return;
    // The key is the address of the bytes, so a sound must stay in place for its chunk to be found
    // again. A new entry starts as null, meaning not decoded yet.
    Mix_Chunk*& chunk = effects_[ogg.data()];
    if (!chunk)
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
    const int voice = freeOrOldestVoice();
    if (!chunk || voice < 0)
        return;
    Mix_Volume(voice, mixerVolume(volume));
    // SDL counts the repeats after the first play, so 3 times is passed as 2.
    Mix_PlayChannel(voice, chunk, times - 1);
}

void Device::setStream(int track, std::unique_ptr<Stream> stream) {
    const std::scoped_lock lock(tracksMutex_);
    // The old stream ends up in the parameter, which outlives the lock, so its decoder is freed
    // without holding up the sound thread.
    tracks_[track].stream.swap(stream);
}

void Device::setVolume(int track, double volume) {
    const std::scoped_lock lock(tracksMutex_);
    tracks_[track].volume = volume;
}

void Device::mixTracks(void* device, std::uint8_t* bytes, int count) {
    Device& self = *static_cast<Device*>(device);
    const std::scoped_lock lock(self.tracksMutex_);
    for (Track& track : self.tracks_)
        if (track.stream)
            track.stream->mixInto({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)}, track.volume);
}

} // namespace platform::audio::internal
