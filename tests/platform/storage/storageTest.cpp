/*
 * Saves small records, damages their files or cuts writes short, and checks what can still be
 * read. A record has a main file and a backup with the record before it. Loading falls back from
 * one to the other and keeps damaged files under new names. What was recovered is asked for
 * separately and is forgotten once told, so the order of loads and questions matters.
 */
#include "platform/storage/storage.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

namespace platform::storage {
namespace {

using nlohmann::json;

// The padding makes the record long enough for a size limit to strike in the middle of it.
json recordOf(int gold, std::size_t padding = 0) {
    return {{"local0", {{"gold", gold}, {"notes", std::string(padding, 'x')}}}};
}

std::string textOf(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Storage, DamagedFilesAreSetAsideAndTheLastGoodCopyIsUsed) {
    const std::string path = pathOf("game");
    EXPECT_EQ(load("game"), json::object());
    ASSERT_TRUE(save("game", recordOf(1)));
    // The second save turns the first record into the backup that is used below.
    ASSERT_TRUE(save("game", recordOf(2)));
    EXPECT_EQ(load("game"), recordOf(2));
    EXPECT_EQ(takeRecovery("game"), Recovery::none);

    std::ofstream(path) << "{\"local0\":";
    EXPECT_EQ(load("game"), recordOf(1));
    // Loading again before asking must neither lose the copy nor change what is reported.
    EXPECT_EQ(load("game"), recordOf(1));
    EXPECT_EQ(takeRecovery("game"), Recovery::lastGoodCopy);
    EXPECT_EQ(takeRecovery("game"), Recovery::none) << "told once";

    // The record being written is whole, so finding the old one damaged on the way loses nothing.
    std::ofstream(path) << "[]";
    ASSERT_TRUE(save("game", recordOf(3)));
    EXPECT_EQ(load("game"), recordOf(3));
    EXPECT_EQ(takeRecovery("game"), Recovery::none);

    std::ofstream(path) << "x";
    std::ofstream(path + ".bak") << "y";
    EXPECT_EQ(load("game"), json::object());
    EXPECT_EQ(load("game"), json::object());
    EXPECT_EQ(takeRecovery("game"), Recovery::nothing) << "both files count once";
    EXPECT_EQ(takeRecovery("other"), Recovery::none);
    // Each damaged main file gets a number of its own, so an earlier one is not overwritten.
    EXPECT_EQ(textOf(path + ".damaged"), "{\"local0\":");
    EXPECT_EQ(textOf(path + ".damaged2"), "[]");
    EXPECT_EQ(textOf(path + ".damaged3"), "x");
    EXPECT_EQ(textOf(path + ".bak.damaged"), "y");
}

TEST(Storage, FullDiskIsReportedAndLeavesTheOldRecordWhole) {
    ASSERT_TRUE(save("game", recordOf(1)));

    // Past this limit a write stops short and then fails, as it does on a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. The hard limit stays, or the usual one could not be restored.
    const rlimit full{1000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = save("game", recordOf(2, 5000));
    // Lifted before the checks, so that they run without the limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(json::parse(textOf(pathOf("game"))), recordOf(1));
    EXPECT_FALSE(std::filesystem::exists(pathOf("game") + ".tmp"));
}

TEST(Storage, DeathInTheMiddleOfAnyWriteLeavesTheOldRecordWhole) {
    ASSERT_TRUE(save("game", recordOf(1, 2000)));
    // The process is killed when it has written that many bytes: first of the backup, then of the record itself.
    for (const rlim_t bytes : {0, 1000, 3000}) {
        // The limit and the death stay in the child, while the parent inspects the files.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{bytes, bytes};
            // SIGKILL cannot be caught, so no cleanup runs, as in a real sudden death.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(save("game", recordOf(2, 5000)));
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Had the save finished, the child would have exited normally, so this proves that the
        // limit struck.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(json::parse(textOf(pathOf("game"))), recordOf(1, 2000));
        EXPECT_EQ(json::parse(textOf(pathOf("game") + ".bak")), recordOf(1, 2000));
    }
    // Whatever the killed children left behind must not hinder the next save.
    ASSERT_TRUE(save("game", recordOf(3)));
    EXPECT_EQ(load("game"), recordOf(3));
}

} // namespace
} // namespace platform::storage
