/*
 * Mixes a short generated tone into sample buffers and measures the length and peak of the result;
 * the tone comes from the sox program, which must be installed.
 */
#include "platform/audio/internal/Stream.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace platform::audio::internal {
namespace {

/// A fifth of a second, in mono and at half the mixer's rate.
std::string steadyTone() {
    FILE* sox = popen("sox -n -r 22050 -c 1 -t ogg - synth 0.2 square 200 vol 0.25", "r");
    std::string ogg(1 << 16, '\0');
    ogg.resize(std::fread(ogg.data(), 1, ogg.size(), sox));
    pclose(sox);
    return ogg;
}

double secondsOfSound(const std::vector<std::int16_t>& samples) {
    // Searches from the back, so silence at the end does not count and an all-zero buffer lasts 0
    // seconds.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](int sample) { return sample != 0; });
    return static_cast<double>(samples.rend() - last) / (sampleRate * channelCount);
}

int loudness(const std::vector<std::int16_t>& samples) {
    return std::ranges::max(samples);
}

TEST(AudioStream, RepeatsAsOftenAsAskedAndMixesAtItsVolume) {
    const std::string ogg = steadyTone();
    std::vector<std::int16_t> output(sampleRate * channelCount);
    Stream(ogg, 3).mixInto(output, 0.5);
    EXPECT_NEAR(secondsOfSound(output), 0.6, 0.02);

    const int alone = loudness(output);
    // Mixing adds to what is there: half volume gives one share and full volume two more, hence
    // three times the first peak.
    Stream(ogg, 3).mixInto(output, 1);
    EXPECT_NEAR(loudness(output), 3 * alone, 4);
}

TEST(AudioStream, DamagedTrackIsSilent) {
    std::vector<std::int16_t> output(64);
    Stream("not a track", 999).mixInto(output, 1);
    EXPECT_EQ(loudness(output), 0);
}

} // namespace
} // namespace platform::audio::internal
