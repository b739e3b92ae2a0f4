/*
 * Turns sound names into embedded Ogg data and hands that to the sound device. The current device
 * is looked up afresh on each use, so having none skips only the sound: `onPlay` is still emitted,
 * and a channel still records its track and volume. The two channels differ only in the number of
 * the device track they drive.
 */
#include "platform/audio/audio.h"

#include "platform/audio/internal/Device.h"
#include "platform/runtime/assets.h"

namespace platform::audio {
namespace {

using internal::Device;

std::optional<std::string_view> findSound(std::string_view name) {
    return assets::find("sounds/" + std::string(name) + ".ogg");
}

} // namespace

bool exists(std::string_view name) {
    return findSound(name).has_value();
}

void play(std::string_view name, double volume, int times) {
    onPlay().emit(name, volume);
    if (Device* device = Device::current())
        if (const auto ogg = findSound(name))
            device->playEffect(*ogg, volume, times);
}

Signal<std::string_view, double>& onPlay() {
    static Signal<std::string_view, double> signal;
    return signal;
}

void Channel::play(std::string_view name, double volume, int times) {
    // `name` may be a view of `track_`, which `stop` clears, so it is copied first.
    std::string track(name);
    stop();
    // Set before the stream is handed over, so its first samples already have the new volume.
    setVolume(volume);
    track_ = std::move(track);
    if (Device* device = Device::current())
        if (const auto ogg = findSound(track_))
            device->setStream(stream_, std::make_unique<internal::Stream>(*ogg, times));
}

void Channel::stop() {
    track_.clear();
    if (Device* device = Device::current())
        device->setStream(stream_, nullptr);
}

void Channel::setVolume(double volume) {
    volume_ = volume;
    if (Device* device = Device::current())
        device->setVolume(stream_, volume);
}

// Neither channel is ever destroyed, because the game's singletons may stop them while the program ends.
Channel& music() {
    static Channel& channel = *new Channel(0);
    return channel;
}

Channel& ambient() {
    static Channel& channel = *new Channel(1);
    return channel;
}

} // namespace platform::audio
