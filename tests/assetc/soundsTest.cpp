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
};

Levels measure(const fs::path& sound) {
    const std::string report = Workshop().run({"sox", sound, "-n", "stats"}, sound, 0);
    const auto figure = [&](const std::string& label) {
        return std::stod(report.substr(report.find(label) + label.size()));
    };
    return {figure("DC offset"), figure("Pk lev dB"), figure("RMS lev dB"), figure("Length s")};
}

} // namespace

TEST(Sounds, NothingShippedClipsAndEveryTrackIsLongAndLevel) {
    const Project project{ASSET_SOURCES, ASSET_OUTPUT};
    std::vector<double> trackLevels;
    for (const auto& sound : fs::directory_iterator(project.output / "sounds")) {
        SCOPED_TRACE(sound.path());
        const Levels levels = measure(sound);
        EXPECT_LT(levels.peak, -0.3);
        EXPECT_NEAR(levels.offset, 0, 0.03);
        if (fs::exists(project.sources / "music" / sound.path().filename().replace_extension(".abc"))) {
            EXPECT_GE(levels.seconds, 30);
            trackLevels.push_back(levels.rms);
        }
    }
    ASSERT_EQ(trackLevels.size(), 22U);
    EXPECT_LT(std::ranges::max(trackLevels) - std::ranges::min(trackLevels), 3);
}

TEST(Sounds, ATrackEndsOnItsLastBarLineSoThatItLoopsInTime) {
    const Workshop folder;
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
