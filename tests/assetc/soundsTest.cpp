/*
 * Checks the sounds in the output folder against limits on level and length, then renders small
 * tunes of its own and measures or refuses them. sox writes its statistics as text, measure picks
 * the figures out of it, and the tests compare them. A tune has to be written, rendered and saved
 * in a Workshop folder before measure can read it.
 */
#include "assetc/sounds/Workshop.h"
#include "assetc/sounds/effects.h"
#include "assetc/sounds/music.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace assetc;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Levels {
    double offset;
    double peak;
    double rms;
    double seconds;
    /// The RMS level of the two channels mixed to one, as a phone's single speaker plays them.
    double monoRms;
};

// Runs sox twice over the file: once as it stands, and once through "remix -", which mixes the
// channels down to one before the statistics are taken.
Levels measure(const fs::path& sound) {
    const Workshop workshop;
    const std::string report = workshop.run({"sox", sound, "-n", "stats"}, sound, 0);
    const std::string monoReport = workshop.run({"sox", sound, "-n", "remix", "-", "stats"}, sound, 0);
    // stod skips the spaces after the label and stops after one number, so for a stereo sound this
    // reads the overall column, which sox prints before those of the channels.
    const auto figure = [](const std::string& text, const std::string& label) {
        return std::stod(text.substr(text.find(label) + label.size()));
    };
    return {figure(report, "DC offset"), figure(report, "Pk lev dB"), figure(report, "RMS lev dB"),
            figure(report, "Length s"), figure(monoReport, "RMS lev dB")};
}

double spread(const std::vector<double>& levels) {
    return std::ranges::max(levels) - std::ranges::min(levels);
}

/// A 36-second tune of one voice, long enough to be accepted.
std::string tuneFor(int program) {
    // At 20 quarter notes a minute each lasts 3 seconds. Two bars of three notes take 18 seconds,
    // and the repeat makes 36.
    return "X:1\nT:A\nM:3/4\nL:1/4\nQ:1/4=20\nK:C\n%%MIDI program " + std::to_string(program) +
           "\n|: C E G | c G E :|\n";
}

} // namespace

TEST(Sounds, NothingShippedClipsAndEveryTrackIsLongAndLevel) {
    const Project project{ASSET_SOURCES, ASSET_OUTPUT};
    std::vector<double> trackLevels;
    std::vector<double> monoLevels;
    for (const auto& sound : fs::directory_iterator(project.output / "sounds")) {
        SCOPED_TRACE(sound.path());
        const Levels levels = measure(sound);
        EXPECT_LT(levels.peak, -0.3);
        EXPECT_NEAR(levels.offset, 0, 0.03);
        // A sound counts as a music track if a tune of the same name lies among the sources.
        if (fs::exists(project.sources / "music" / sound.path().filename().replace_extension(".abc"))) {
            EXPECT_GE(levels.seconds, 30);
            trackLevels.push_back(levels.rms);
            monoLevels.push_back(levels.monoRms);
        }
    }
    // This has to stop the test on a wrong count, because spread cannot take the maximum of an
    // empty list.
    ASSERT_EQ(trackLevels.size(), 22U);
    EXPECT_LT(spread(trackLevels), 1);
    EXPECT_LT(spread(monoLevels), 1);
}

TEST(Sounds, AVoiceStaysInPhaseBetweenTheChannels) {
    // The synth brass and the sawtooth lead are voices that the synth would send through its chorus.
    for (const int program : {63, 81}) {
        SCOPED_TRACE(program);
        const Workshop folder;
        writeFile(folder.path("a.abc"), tuneFor(program));
        writeFile(folder.path("a.ogg"), renderTune(folder.path("a.abc")));
        const Levels levels = measure(folder.path("a.ogg"));
        // Equal channels lose nothing when they are averaged, while unrelated ones lose about 3
        // dB.
        EXPECT_GT(levels.monoRms, levels.rms - 0.5);
    }
}

TEST(Sounds, ATuneThatCancelsInMonoIsRefused) {
    // The strings are two unlike layers, one on each side, so alone they lose nearly 3 dB in mono.
    const Workshop folder;
    writeFile(folder.path("a.abc"), tuneFor(48));
    EXPECT_THAT([&] { renderTune(folder.path("a.abc")); },
                ThrowsMessage<SourceError>(HasSubstr("a.abc:1: the tune loses 2.")));
}

TEST(Sounds, ATrackEndsOnItsLastBarLineSoThatItLoopsInTime) {
    const Workshop folder;
    // Six beats of 3 seconds, played twice, make 36 seconds. The last two beats are a rest, so the
    // file has to run on through them.
    writeFile(folder.path("a.abc"), "X:1\nT:A\nM:3/4\nL:1/4\nQ:1/4=20\nK:C\n|: C D E | G z2 :|\n");
    writeFile(folder.path("a.ogg"), renderTune(folder.path("a.abc")));
    EXPECT_NEAR(measure(folder.path("a.ogg")).seconds, 36, 0.001);
}

TEST(Sounds, AMistakeNamesItsLine) {
    const Workshop folder;
    writeFile(folder.path("a.abc"), "X:1\nT:A\nM:3/4\nL:1/4\nK:C\nC D E |\nC D E F | C3 |\n");
    EXPECT_THAT([&] { renderTune(folder.path("a.abc")); }, ThrowsMessage<SourceError>(HasSubstr("a.abc:7: ")));

    const auto recipes = parseSource("sound A -3\n  at 0 synth 1 sine 9\n  at 0 synth 1 sine 9 wobble\n", "a.sfx");
    EXPECT_THAT([&] { renderEffect(recipes[0]); }, ThrowsMessage<SourceError>(HasSubstr("a.sfx:3: ")));
}
