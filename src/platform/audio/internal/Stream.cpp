/*
 * Decodes a Vorbis track on demand and adds it to the mixer's output. `mixInto` asks for samples,
 * `decodeMore` feeds decoded bytes to an SDL audio stream until enough are ready, and that stream
 * converts them to the output's rate and channels. `timesLeft_` counts the passes still to finish;
 * at zero, only what the converter holds is left to play.
 */
#include "platform/audio/internal/Stream.h"

#include <SDL.h>
#include <algorithm>
#include <array>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <cmath>
#include <vorbis/vorbisfile.h>

namespace platform::audio::internal {
namespace {

SDL_RWops* asSource(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// There is no close callback because the destructor closes the source itself, whether or not
// opening succeeded.
const ov_callbacks memoryReader{
    .read_func = [](void* to, size_t size, size_t count,
                    void* source) { return SDL_RWread(asSource(source), to, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(asSource(source), offset, whence) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(asSource(source))); },
};

} // namespace

Stream::Stream(std::string_view ogg, int times)
    : source_(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()))), file_(std::make_unique<OggVorbis_File>()) {
    // Returning here leaves `converter_` null, which makes `mixInto` do nothing.
    if (!source_ || ov_open_callbacks(source_, file_.get(), nullptr, 0, memoryReader) != 0)
        return;
    const vorbis_info& format = *ov_info(file_.get(), -1);
    converter_ = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels), static_cast<int>(format.rate),
                                    AUDIO_S16SYS, channelCount, sampleRate);
    timesLeft_ = times;
}

Stream::~Stream() {
    SDL_FreeAudioStream(converter_);
    ov_clear(file_.get());
    if (source_)
        SDL_RWclose(source_);
}

void Stream::decodeMore() {
    constexpr int littleEndian = 0;
    constexpr int signedSamples = 1;
    std::array<char, 4096> bytes;
    const long count =
        ov_read(file_.get(), bytes.data(), bytes.size(), littleEndian, sizeof(std::int16_t), signedSamples, nullptr);
    // With `times` 2, the first end lowers `timesLeft_` to 1 and rewinds; the second lowers it to
    // 0 and flushes, which releases the samples the converter held back for resampling.
    if (count > 0)
        SDL_AudioStreamPut(converter_, bytes.data(), static_cast<int>(count));
    else if (--timesLeft_ > 0)
        ov_pcm_seek(file_.get(), 0);
    else
        SDL_AudioStreamFlush(converter_);
}

void Stream::mixInto(std::span<std::int16_t> output, double volume) {
    std::array<std::int16_t, 2048> samples;
    while (converter_ && !output.empty()) {
        const int wanted = static_cast<int>(std::min(output.size(), samples.size()) * sizeof(std::int16_t));
        // One read may yield fewer bytes than wanted, so this repeats until there are enough or
        // the last pass ends.
        while (timesLeft_ > 0 && SDL_AudioStreamAvailable(converter_) < wanted)
            decodeMore();
        const int got = SDL_AudioStreamGet(converter_, samples.data(), wanted);
        if (got <= 0)
            return;
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(output.data()), reinterpret_cast<Uint8*>(samples.data()),
                           AUDIO_S16SYS, got, mixerVolume(volume));
        output = output.subspan(got / sizeof(std::int16_t));
    }
}

// A volume of 0.5 gives 64 of SDL's 128; anything above 1 counts as 1, and zero or less gives 0.
int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * SDL_MIX_MAXVOLUME)) : 0;
}

} // namespace platform::audio::internal
