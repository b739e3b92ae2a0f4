#include "game/profile/saveSlots.h"
#include "platform/storage/storage.h"
#include "support/LoadedGame.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace game {
namespace {

/// Save number N goes into slot N modulo three, and holds N as its gold.
class KilledWhileSaving : public LoadedGame {
protected:
    using Clock = std::chrono::steady_clock;

    ~KilledWhileSaving() override { munmap(&finished_, sizeof finished_); }

    static void save(int number) {
        WK_World::savedIndex = saveSlots::key(number % saveSlots::count);
        profile().name = WK_World::savedIndex;
        profile().gold = number;
        profile().saveGame();
    }

    /// Lets a copy of the game save without a pause, and kills it `lifetime` after its first save.
    void saveUntilKilled(Clock::duration lifetime) {
        const int before = finished_;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (;; ++finished_)
                save(finished_ + 1);
        while (finished_ == before && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_NE(finished_, before) << "it died by itself";
        std::this_thread::sleep_for(lifetime);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// The number of the last save that returned, in memory that the killed process shares.
    std::atomic<int>& finished_ =
        *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>(-1);
};

// VORULENT_KILLS=1000 makes a thorough run of it.
TEST_F(KilledWhileSaving, EverySlotHoldsItsLastSave) {
    const char* asked = std::getenv("VORULENT_KILLS");
    const int kills = asked ? std::stoi(asked) : 30;

    const auto start = Clock::now();
    for (int slot = 0; slot < saveSlots::count; ++slot)
        save(++finished_);
    const auto timeForThreeSaves = Clock::now() - start;

    std::mt19937 random(1);
    std::uniform_int_distribution<Clock::rep> lifetimes(0, timeForThreeSaves.count() / 2);
    for (int round = 1; round <= kills; ++round) {
        ASSERT_NO_FATAL_FAILURE(saveUntilKilled(Clock::duration(lifetimes(random))));
        for (int number = finished_ - 2; number <= finished_; ++number) {
            const std::string key = saveSlots::key(number % saveSlots::count);
            profile().loadGame(key);
            ASSERT_EQ(profile().name, key) << "after kill " << round;
            // The save that was cut short may have arrived.
            const bool arrived = number + saveSlots::count == finished_ + 1 && profile().gold == finished_ + 1;
            ASSERT_TRUE(profile().gold == number || arrived) << key << " after kill " << round;
        }
    }

    RecordProperty("saves", finished_ + 1);
    const std::filesystem::path file = storage::pathOf("Vorulent2");
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
}

} // namespace
} // namespace game
