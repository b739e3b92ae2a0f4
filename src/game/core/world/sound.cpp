/*
 * Plays effects, music and ambient sound at the volumes kept in the world. Music and ambient sound
 * each have a channel, while effects are played singly and obey soundFXMuted. Track lists come
 * from playerStatus, and the methods that need it do nothing until it is set. An empty name stands
 * for no track: trackAt returns it for a bad index or an unknown sound, and playMusic ignores it.
 */
#include "game/core/WK_World.h"

#include "game/core/chance.h"
#include "game/profile/WK_Status.h"
#include "platform/audio/audio.h"

namespace game {
namespace {

constexpr int loopRepeats = 999;
constexpr int endingRepeats = 100;
// The factor given to randomIndex, which limits a draw to the first 100 tracks of a list.
constexpr double trackDrawFactor = 100;
/// The first battle track is the song of the hero Pellick, and is never drawn.
constexpr int pellickTrack = 0;

// These caps are compared with soundCounters_, which playBattleSound only counts up, so they hold
// per second only if the counters are zeroed every second.
int soundsPerSecond(SoundKind kind) {
    switch (kind) {
    case SoundKind::die:
        return 2;
    case SoundKind::coin:
        return 5;
    default:
        return 3;
    }
}

/// Empty when the list has no such entry or the entry names no sound.
std::string_view trackAt(const std::vector<AssetClass>& tracks, std::size_t index) {
    return index < tracks.size() && audio::exists(tracks[index]) ? std::string_view(tracks[index]) : "";
}

} // namespace

void WK_World::playEffect(std::string_view sound) const {
    if (!soundFXMuted)
        audio::play(sound, soundFXLevel);
}

// With a cap of 2, a third die sound is dropped until the counter is reset. Sounds count even
// while effects are muted, since playEffect tests that afterwards. The kind is the index, so
// soundCounters_ needs an entry for each SoundKind.
void WK_World::playBattleSound(SoundKind kind, std::string_view sound) {
    int& played = soundCounters_[static_cast<std::size_t>(kind)];
    if (sound.empty() || played >= soundsPerSecond(kind))
        return;
    ++played;
    playEffect(sound);
}

void WK_World::playMusic(std::string_view track) {
    if (!track.empty())
        audio::music().play(track, soundMusicLevel, loopRepeats);
}

void WK_World::playSoundBefore() {
    playLevelMusic(soundBefore);
}

void WK_World::playSoundAfter() {
    playLevelMusic(soundAfter);
}

// A named track is used once: it is cleared after playing, so the next call draws a random battle
// track. A name of one character or none counts as unset. The clearing must follow playMusic,
// which reads the name through a view.
void WK_World::playLevelMusic(std::string& track) {
    if (track.size() <= 1) {
        playRandomBattleMusic();
    } else if (audio::exists(track)) {
        playMusic(track);
        track.clear();
    }
}

// Draws again until the index is not pellickTrack. With fewer than two tracks randomIndex would
// give 0 each time and the loop would never end, hence the test on the size.
void WK_World::playRandomBattleMusic() {
    if (!playerStatus || playerStatus->battleSounds.size() < 2)
        return;
    const auto& tracks = playerStatus->battleSounds;
    int index = pellickTrack;
    while (index == pellickTrack)
        index = randomIndex(tracks.size(), trackDrawFactor);
    playMusic(trackAt(tracks, index));
}

void WK_World::playPellickSound() {
    if (playerStatus)
        playMusic(trackAt(playerStatus->battleSounds, pellickTrack));
}

void WK_World::playLoseSound() {
    if (playerStatus && !playerStatus->battleSounds.empty())
        playMusic("LoseMusic");
}

// In December both arguments are ignored. A negative index becomes a huge unsigned one, which
// trackAt turns into an empty name. The old sound is stopped only once there is a track to replace
// it, so a failed lookup leaves it playing.
void WK_World::playMenuSound(bool random, int index) {
    if (!playerStatus)
        return;
    const auto& tracks = playerStatus->menuSounds;
    const std::string_view track = isDecember()
                                       ? "SongJingleBells"
                                       : trackAt(tracks, random ? randomIndex(tracks.size(), trackDrawFactor) : index);
    if (track.empty())
        return;
    stopSound();
    playMusic(track);
}

// Takes the last menu track. For an empty list the index wraps to the largest value, which trackAt
// rejects. The track runs on the ambient channel at the effects volume, so the music is stopped
// first.
void WK_World::playEndingSound() {
    if (!playerStatus)
        return;
    const auto& tracks = playerStatus->menuSounds;
    const std::string_view track = trackAt(tracks, tracks.size() - 1);
    if (track.empty())
        return;
    audio::music().stop();
    audio::ambient().play(track, soundFXLevel, endingRepeats);
}

void WK_World::playAmbientSound() {
    if (!playerStatus)
        return;
    const auto& tracks = playerStatus->ambientSounds;
    if (const std::string_view track = trackAt(tracks, randomIndex(tracks.size(), trackDrawFactor)); !track.empty())
        audio::ambient().play(track, soundFXLevel, loopRepeats);
}

void WK_World::stopSound() {
    audio::music().stop();
    audio::ambient().stop();
}

// Unlike stopSound, this leaves the tracks in place, so applyVolumes can make them heard again.
void WK_World::silenceChannels() {
    audio::music().setVolume(0);
    audio::ambient().setVolume(0);
}

void WK_World::applyVolumes() {
    audio::music().setVolume(soundMusicLevel);
    audio::ambient().setVolume(soundFXLevel);
}

// Only starts the silence and notes its length; the volumes return when applyVolumes is called. A
// second call replaces the time left and does not add to it.
void WK_World::muteFor(int delay) {
    silenceChannels();
    muteLeft_ = delay;
}

} // namespace game
