#include "game/profile/saveSlots.h"

#include "game/core/WK_PopUp.h"
#include "game/profile/SaveReader.h"
#include "platform/storage/storage.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace game::saveSlots {
namespace {

using nlohmann::json;

constexpr std::string_view recordName = "Vorulent2";

/// The record as it should be on the disk, for as long as the disk has refused it.
std::optional<json> unwritten;
/// The outcomes of damage that the player has been told of in this run.
std::set<storage::Recovery> toldRecoveries;

json currentRecord() {
    return unwritten ? *unwritten : storage::load(recordName);
}

void store(json record) {
    if (storage::save(recordName, record)) {
        unwritten.reset();
        return;
    }
    unwritten = std::move(record);
    WK_PopUp::getInstance().append("Could not save the game");
}

/// A slot that holds anything counts as used, so that a damaged one is not offered for a new game.
bool isUsed(const SaveReader& slot) {
    return slot["saved"].flag(true) && (slot["profile"].present() || slot["data"].present());
}

Summary readSummary(const SaveReader& profile) {
    return {.name = profile["name"].text(),
            .gold = profile["gold"].real(),
            .date = profile["date"].integer(1, 31),
            .month = profile["month"].text(),
            .hours = profile["hours"].integer(0, 23),
            .minutes = profile["minutes"].integer(0, 59),
            .totalFinishedTheGame = profile["totalFinishedTheGame"].integer()};
}

/// Copies the record under the first name that is free or already holds it.
void keepCopy(const json& record) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}-damaged-{}", recordName, number);
        const json earlier = storage::load(name);
        if (!earlier.empty() && earlier != record)
            continue;
        if (!earlier.empty() || storage::save(name, record))
            fmt::print(stderr, "A copy of the damaged save is kept in {}\n", storage::pathOf(name));
        return;
    }
}

} // namespace

std::string key(int slot) {
    return "local" + std::to_string(slot);
}

std::optional<Summary> summary(const std::string& key) {
    const json record = currentRecord();
    std::vector<std::string> faults;
    const SaveReader slot = SaveReader(record, "", faults)[key];
    auto found = isUsed(slot) ? std::optional(readSummary(slot["profile"])) : std::nullopt;
    reportDamage(faults);
    return found;
}

json progress(const std::string& key) {
    json record = currentRecord();
    std::vector<std::string> faults;
    const SaveReader slot = SaveReader(record, "", faults)[key];
    const bool readable = isUsed(slot) && !slot["data"].keys().empty();
    reportDamage(faults);
    return readable ? std::move(record[key]["data"]) : json::object();
}

void reportDamage(const std::vector<std::string>& faults) {
    if (faults.empty())
        return;
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", storage::pathOf(recordName), fault);
    keepCopy(currentRecord());
}

storage::Recovery untoldRecovery() {
    const storage::Recovery recovery = storage::takeRecovery(recordName);
    const bool untold = recovery != storage::Recovery::none && toldRecoveries.insert(recovery).second;
    return untold ? recovery : storage::Recovery::none;
}

void write(const std::string& key, json summary, json progress) {
    json record = currentRecord();
    record[key] = {{"saved", 1}, {"profile", std::move(summary)}, {"data", std::move(progress)}};
    store(std::move(record));
}

void erase(const std::string& key) {
    json record = currentRecord();
    if (!record.contains(key))
        return;
    record[key] = {{"saved", 0}, {"profile", nullptr}, {"data", nullptr}};
    store(std::move(record));
}

} // namespace game::saveSlots
