/*
 * Keeps records as JSON files so that a crash or a damaged file costs little. A save first copies
 * the present record, if it still parses, to the backup, then replaces the record by way of a
 * temporary file and a rename. A load tries the record and then the backup, moves aside what it
 * cannot parse, and notes the loss in `recoveries` until `takeRecovery` collects it.
 */
#include "platform/storage/storage.h"

#include "platform/runtime/internal/Environment.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

std::string folder() {
    return runtime::internal::userFolder("XDG_DATA_HOME", ".local/share");
}

std::string backupOf(const std::string& path) {
    return path + ".bak";
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// By record name, what loads have had to make do with since it was last asked.
std::map<std::string, Recovery, std::less<>> recoveries;

void noteRecovery(std::string_view name, Recovery recovery) {
    // A name seen for the first time starts at `none`, the lowest value, so `max` keeps the
    // greater loss. This rests on the order of the enumerators.
    Recovery& worst = recoveries[std::string(name)];
    worst = std::max(worst, recovery);
}

void setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Names run `.damaged`, `.damaged2`, `.damaged3`, so an earlier damaged file is not
    // overwritten.
    for (int number = 2; exists(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        fmt::print(stderr, "{} cannot be read and has been set aside as {}\n", path, aside);
}

/// Copying and writing a record go down its levels by recursion, so its depth is bounded.
std::optional<nlohmann::json> parseRecord(const std::string& text) {
    constexpr int maxDepth = 64;
    bool tooDeep = false;
    const auto checkDepth = [&](int depth, auto, auto&) {
        // The flag has to stick: a false answer merely drops the value at hand, and the parse
        // could otherwise still end in an object that lacks it.
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // counts as no record.
    auto record = nlohmann::json::parse(text, checkDepth, false);
    return record.is_object() && !tooDeep ? std::optional(std::move(record)) : std::nullopt;
}

struct Reading {
    std::optional<nlohmann::json> record;
    bool damaged = false;
};

/// The record in a file of the named record or of its backup. A file that holds none is set aside.
Reading readRecord(const std::string& path) {
    if (!exists(path))
        return {};
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    if (auto record = parseRecord(text.str()))
        return {.record = std::move(record)};
    setAside(path);
    return {.damaged = true};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return false;
        // After an interrupted call the count is -1, so nothing is removed and the same bytes are
        // tried again. A short write goes on with the rest.
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    return close(file) == 0 && written;
}

/// On failure `errno` holds the reason.
bool replaceFile(const std::string& path, const nlohmann::json& record) {
    const std::string temporary = path + ".tmp";
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (writeAndSync(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // `unlink` may overwrite `errno`, which `save` still has to report.
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

/// A rename survives a power cut only once its folder has been synced.
void syncFolder() {
    const int file = open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        return;
    fsync(file);
    close(file);
}

} // namespace

std::string pathOf(std::string_view name) {
    return folder() + "/" + std::string(name) + ".json";
}

nlohmann::json load(std::string_view name) {
    const std::string path = pathOf(name);
    Reading latest = readRecord(path);
    if (latest.record)
        return std::move(*latest.record);
    Reading copy = readRecord(backupOf(path));
    // A record that is merely missing is not a loss. With the record damaged, the result is
    // `lastGoodCopy` if the backup parses and `nothing` otherwise.
    if (latest.damaged || copy.damaged)
        noteRecovery(name, copy.record ? Recovery::lastGoodCopy : Recovery::nothing);
    return copy.record ? std::move(*copy.record) : nlohmann::json::object();
}

Recovery takeRecovery(std::string_view name) {
    const auto found = recoveries.find(name);
    return found == recoveries.end() ? Recovery::none : std::exchange(found->second, Recovery::none);
}

bool save(std::string_view name, const nlohmann::json& record) {
    std::error_code error;
    fs::create_directories(folder(), error);
    const std::string path = pathOf(name);
    // A damaged record gives no `previous`, so the good backup is left as it is instead of being
    // overwritten.
    const auto previous = readRecord(path).record;
    if ((previous && !replaceFile(backupOf(path), *previous)) || !replaceFile(path, record)) {
        fmt::print(stderr, "Cannot write {}: {}\n", path, error ? error.message() : std::strerror(errno));
        return false;
    }
    // The very first record is its own last good copy.
    if (!exists(backupOf(path)))
        replaceFile(backupOf(path), record);
    syncFolder();
    return true;
}

} // namespace platform::storage
