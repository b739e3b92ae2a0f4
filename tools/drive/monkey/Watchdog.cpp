/*
 * Looks for states the game must never reach, and turns them into a thrown Failure. Events without
 * a new screen, events with the gate moving and searches without a find are counted against
 * limits, and a break in the run sets its count back to zero. Damaged save copies are compared
 * with those found at construction, so old ones do not count.
 */
#include "drive/monkey/Watchdog.h"

#include "drive/Driver.h"
#include "game/core/WK_GameManager.h"
#include "game/core/WK_World.h"
#include "game/profile/WK_Status.h"
#include "platform/storage/storage.h"

#include <cmath>
#include <filesystem>
#include <fmt/core.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The game never drops what it cannot read: it keeps a copy beside the saves, with "damaged" in its name.
std::set<std::string> damagedFiles() {
    std::set<std::string> paths;
    std::error_code noFolderYet;
    // The error code makes a folder that does not exist yet give an empty set instead of an
    // exception.
    for (const auto& file : fs::directory_iterator(fs::path(platform::storage::pathOf("")).parent_path(), noFolderYet))
        if (file.path().filename().string().find("damaged") != std::string::npos)
            paths.insert(file.path());
    return paths;
}

void checkPossessions(const game::WK_Status& profile) {
    // NaN needs its own test, since comparing it with 0 is false.
    if (std::isnan(profile.gold) || profile.gold < 0)
        throw Failure(fmt::format("the gold is {}", profile.gold));
    for (const game::NameCounts* stocks : {&profile.spellQuantity, &profile.squadQuantity})
        for (const auto& [name, stock] : *stocks)
            if (stock < 0)
                throw Failure(fmt::format("the stock of {} is {}", name, stock));
}

/// Counts how often in a row something has been so, up to a limit.
void countRun(int& run, bool goesOn, int limit, std::string_view complaint) {
    run = goesOn ? run + 1 : 0;
    // With a limit of 300, the 301st in a row throws.
    if (run > limit)
        throw Failure(fmt::format("stuck: {}", complaint));
}

} // namespace

Watchdog::Watchdog(const Driver& driver) : driver_(driver), damagedAtStart_(damagedFiles()) {}

bool Watchdog::check() {
    const bool isNewScreen = std::exchange(state_, driver_.state()) != driver_.state();
    // Counted before the loading test, so that a start-up that hangs is caught too.
    countRun(eventsOnScreen_, !isNewScreen, maxEventsOnOneScreen, "nothing leads away from this screen");
    if (!driver_.hasLoaded())
        return false;
    countRun(eventsBehindGate_, game::WK_GameManager::getInstance().gateMoving(), maxEventsBehindGate,
             "the gate does not open");
    checkPossessions(*game::world().playerStatus);
    if (isNewScreen)
        checkSaveFiles();
    return isNewScreen;
}

void Watchdog::noteSearch(bool found) {
    countRun(searchesInVain_, !found, maxSearchesInVain, "there is nothing to press");
}

void Watchdog::checkSave() const {
    // Loading is done for its side effect: an unreadable save leaves a damaged copy, which the
    // next call finds.
    game::world().playerStatus->loadGame(game::WK_World::savedIndex);
    checkSaveFiles();
}

void Watchdog::checkSaveFiles() const {
    for (const std::string& path : damagedFiles())
        if (!damagedAtStart_.contains(path))
            throw Failure(fmt::format("a save no longer loads; see {}", path));
}

} // namespace drive
