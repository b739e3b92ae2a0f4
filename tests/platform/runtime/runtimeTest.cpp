/*
 * Checks the runtime's timers, seeded random numbers, decompression and settings, each on its own.
 * Time advances by stepping an application, and settings are written to a file and then loaded.
 */
#include "platform/runtime/Application.h"
#include "platform/runtime/inflate.h"
#include "platform/runtime/settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

// XDG_CONFIG_HOME must be set, as its value goes straight into a path. An earlier settings file is
// overwritten.
void writeSettings(std::string_view text) {
    const auto folder = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "vorulent";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json") << text;
}

TEST(Runtime, TimeOutRunsOnceWhenDueUnlessCancelled) {
    Application application;
    std::vector<int> times;
    const Handle kept = timeOut(2000, [&] { times.push_back(milliseconds()); });
    Handle cancelled = timeOut(1000, [&] { times.push_back(-1); });
    // With 30 frames to the second, 29 steps stop just short of the 1000 ms at which the cancelled
    // call was due.
    application.step(29);
    cancelled.cancel();
    application.step(100);
    EXPECT_EQ(times, std::vector{2000});
}

TEST(Runtime, SameSeedGivesTheSameDraws) {
    const auto firstDraw = [](std::uint64_t seed) {
        const Application application({.seed = seed});
        return random();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(Runtime, InflateRefusesAStreamThatIsCutShort) {
    // The length is given because the data contains a zero byte, which would otherwise end the
    // string early.
    const std::string stream("\x78\x9c\xab\xca\xcf\x4d\xca\x4c\x05\x00\x09\x1e\x02\x87", 14);
    EXPECT_EQ(inflate(stream), "zombie");
    EXPECT_THROW(inflate(stream.substr(0, 8)), std::runtime_error);
}

TEST(Runtime, SettingsAreNestedTexts) {
    writeSettings(R"({"leaderboard": {"address": "https://scores.example.org/"}})");
    loadSettings();
    EXPECT_EQ(setting("leaderboard.address", "unused"), "https://scores.example.org/");
    EXPECT_EQ(setting("leaderboard.apiKey", "fallback"), "fallback");

    // The third text is valid JSON, but a number is refused as a value.
    for (const char* malformed : {"", "[]", R"({"a": {"b": 1}})", "{"}) {
        writeSettings(malformed);
        EXPECT_THROW(loadSettings(), std::runtime_error) << malformed;
    }
}

} // namespace
} // namespace platform::runtime
