#include "sittings.h"

#include "Game.h"
#include "drive/player/Campaign.h"
#include "game/core/WK_World.h"
#include "game/data/WK_Parser.h"
#include "game/endless/WK_EndlessModeLoseState.h"
#include "game/endless/WK_UpgradeEndlessState.h"
#include "game/menus/WK_ChooseNameState.h"
#include "game/menus/WK_CreditMenuState.h"
#include "game/menus/WK_GameMenuChooser.h"
#include "game/menus/WK_MainMenuState.h"
#include "game/menus/WK_ProfileState.h"
#include "game/play/WK_EndingState.h"
#include "game/play/WK_InGameEndlessState.h"
#include "game/play/WK_ResultScreenState.h"
#include "game/play/WK_TriviaState.h"
#include "game/play/WK_TutorialState.h"
#include "game/scores/WK_AfterSubmitScoreState.h"
#include "game/scores/WK_SubmitScoreState.h"
#include "game/worldmap/WK_WorldMapState.h"
#include "platform/overlay/inspection.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace bench {
namespace {

using namespace game;
using nlohmann::json;

constexpr int framesPerMinute = 60 * runtime::framesPerSecond;

/// In milliseconds. The first is the same clock in every process; the second counts from this one's start.
double wallTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuTime() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// "VmRSS:" is the resident memory, libraries and embedded assets included, and "VmHWM:" its peak.
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// Each picture on the way is drawn once; the frames in which start-up only waits are not.
json startUp() {
    Game game;
    game.application().draw();
    game.until([] { return overlay::findInstance("Background") != nullptr; }, "fitted screen");
    game.application().draw();
    game.until("WK_CrestwoldIntro");
    game.application().draw();
    return {{"endedAt", wallTime()}, {"counters", {{"cpu_ms", cpuTime()}, {"peak_MB", megabytes("VmHWM:")}}}};
}

/// Visits every screen and city in a player's order, drawing, and looks for the slowest frame in which the gate
/// moves. The swap and the new screen's first picture fall in one such frame.
class Tour {
public:
    json run() {
        game_.until("WK_CrestwoldIntro");
        game_.frame();
        game_.until([] { return WK_GameManager::getInstance().gateMoving(); }, "end of the intro");
        passGate();
        Game::openEverything();
        visit<WK_CreditMenuState, WK_MainMenuState, WK_ProfileState, WK_ChooseNameState, WK_TutorialState,
              WK_GameMenuChooser, WK_WorldMapState>();
        for (const auto& city : world().parser->regionsVector)
            play(city);
        visit<WK_TriviaState, WK_EndingState, WK_SubmitScoreState, WK_AfterSubmitScoreState, WK_GameMenuChooser,
              WK_InGameEndlessState, WK_UpgradeEndlessState, WK_InGameEndlessState, WK_EndlessModeLoseState>();
        return {{"ms", slowestWallTime_},
                {"label", slowest_},
                {"counters", {{"cpu_ms", slowestCpuTime_}, {"peak_MB", megabytes("VmHWM:")}}}};
    }

private:
    template <class... States>
    void visit() {
        ((changeTo<States>(), passGate()), ...);
    }

    void play(const std::shared_ptr<WK_RegionMapXML>& city) {
        Game::invade(city);
        passGate();
        game_.press("BlindWarning");
        linger();
        visit<WK_ResultScreenState>();
        changeTo<WK_WorldMapState>(world().currentWorldMapXML);
        passGate();
        game_.press("ScreenArmyManagement/backButton");
        linger();
        WK_WorldMapState::current()->showRegionBar(world().currentWorldMapXML);
        linger();
    }

    void passGate() {
        while (WK_GameManager::getInstance().gateMoving()) {
            const double wallStart = wallTime();
            const double cpuStart = cpuTime();
            game_.frame();
            slowestWallTime_ = std::max(slowestWallTime_, wallTime() - wallStart);
            if (const double spent = cpuTime() - cpuStart; spent > slowestCpuTime_) {
                slowestCpuTime_ = spent;
                slowest_ = game_.state();
            }
        }
        linger();
    }

    void linger() {
        game_.settle();
        game_.frame();
    }

    Game game_;
    std::string slowest_;
    double slowestWallTime_ = 0;
    double slowestCpuTime_ = 0;
};

/// The automatic player's whole campaign, of which a frame is drawn every two seconds.
json campaign() {
    Game game;
    int frames = 0;
    const Handle drawing = runtime::onFrame().connect([&] {
        if (++frames % (2 * runtime::framesPerSecond) == 0)
            game.application().draw();
    });
    std::ostream nowhere(nullptr);
    drive::Campaign(game, nowhere).playToTheEnd();
    return {{"endedAt", wallTime()}, {"counters", {{"peak_MB", megabytes("VmHWM:")}}}};
}

/// The growth is that of the hour after ten minutes in which the caches fill. A frame is drawn each second. Memory
/// swings with the battle behind the menu, so the growth compares the means of the hour's first and last ten minutes.
json menuHour() {
    Game game;
    game.until("WK_MainMenuState");
    struct Reading {
        double resident = 0;
        double heap = 0;
    };
    // The heap in use shows a slow leak apart from the pages that come and go with the battle.
    const auto read = [] {
        const auto heap = mallinfo2();
        return Reading{megabytes("VmRSS:"), static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6};
    };
    const auto wait = [&](int minutes) {
        Reading sum;
        const int seconds = minutes * framesPerMinute / runtime::framesPerSecond;
        for (int second = 0; second < seconds; ++second) {
            game.step(runtime::framesPerSecond);
            game.application().draw();
            const Reading now = read();
            sum = {sum.resident + now.resident, sum.heap + now.heap};
        }
        return Reading{sum.resident / seconds, sum.heap / seconds};
    };
    wait(10);
    const Reading first = wait(10);
    wait(40);
    const Reading last = wait(10);
    return {{"endedAt", wallTime()},
            {"counters",
             {{"growth_MB", last.resident - first.resident},
              {"heap_growth_MB", last.heap - first.heap},
              {"peak_MB", megabytes("VmHWM:")}}}};
}

std::string outputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int byte = 0; pipe && (byte = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(byte);
    return output;
}

/// The time is what the sitting names, or else from before its process began to its end.
void measureSitting(benchmark::State& state, std::string_view name) {
    const std::string command =
        "exec /proc/" + std::to_string(getpid()) + "/exe " + std::string(sittingFlag) + " " + std::string(name);
    for ([[maybe_unused]] auto _ : state) {
        const double start = wallTime();
        const json result = json::parse(outputOf(command), nullptr, false);
        if (result.is_discarded())
            return state.SkipWithError("the sitting failed");
        state.SetIterationTime(result.value("ms", result.value("endedAt", start) - start) / 1000);
        state.SetLabel(result.value("label", ""));
        for (const auto& [counter, value] : result["counters"].items())
            state.counters[counter] = {state.counters[counter] + value.get<double>(),
                                       benchmark::Counter::kAvgIterations};
    }
}

struct Sitting {
    const char* name;
    int times;
    json (*play)();
};

constexpr std::array sittings{Sitting{"StartUp", 10, startUp}, Sitting{"ScreenChange", 1, [] { return Tour().run(); }},
                              Sitting{"CampaignMemory", 1, campaign}, Sitting{"MenuHour", 1, menuHour}};

} // namespace

void registerSittings() {
    for (const Sitting& sitting : sittings)
        benchmark::RegisterBenchmark(sitting.name, measureSitting, sitting.name)
            ->UseManualTime()
            ->Iterations(sitting.times)
            ->Unit(benchmark::kMillisecond);
}

void playSitting(std::string_view name) {
    for (const Sitting& sitting : sittings)
        if (sitting.name == name)
            std::cout << sitting.play() << '\n';
}

} // namespace bench
