#pragma once

#include "platform/storage/storage.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

/// The three save slots in local storage. A used slot holds a summary for the slot screen and the progress
/// record from which the profile is restored.
namespace game::saveSlots {

inline constexpr int count = 3;

/// What the slot screen shows of a used slot.
struct Summary {
    std::string name;
    double gold = 0;
    /// The day of the month.
    int date = 0;
    std::string month;
    int hours = 0;
    int minutes = 0;
    int totalFinishedTheGame = 0;
};

/// The key of slot 0, 1 or 2, as the world's `savedIndex` holds it.
std::string key(int slot);

/// Nothing when the slot is empty.
std::optional<Summary> summary(const std::string& key);

/// A copy of the slot's progress record; an empty record when it has none.
nlohmann::json progress(const std::string& key);

/// Says on standard error what was wrong in the save file, and keeps a copy of it as it is now, because the
/// next save will hold only what could be read.
void reportDamage(const std::vector<std::string>& faults);

/// What a damaged save file left the slots with, if the player has not been told yet. Each outcome is told once
/// a run, however many files it took to set aside.
platform::storage::Recovery untoldRecovery();

/// When the disk refuses a change, the player is told and the change goes out with the next one.
void write(const std::string& key, nlohmann::json summary, nlohmann::json progress);
void erase(const std::string& key);

} // namespace game::saveSlots
