/*
 * Walks a parsed JSON save through small readers, each tied to one value, its path from the root
 * and a fault list shared by all. Values are checked before they are converted, so a wrong kind
 * ends in a fallback and a line in the list instead of an exception from the library.
 */
#include "game/profile/SaveReader.h"

#include "game/core/numbers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {

/// Whole numbers up to here are exact in a real.
constexpr double largestReal = 1e15;

} // namespace

SaveReader::SaveReader(const nlohmann::json& value, std::string path, std::vector<std::string>& faults)
    : value_(value), path_(std::move(path)), faults_(faults) {}

// An explicit null in the save counts as absent too.
bool SaveReader::present() const {
    return !value_.is_null();
}

SaveReader SaveReader::operator[](std::string_view key) const {
    // Static because the returned reader keeps a reference to it. Being null, it lets chained
    // lookups through a missing record go on without noting faults.
    static const nlohmann::json absent;
    const std::string name(key);
    const bool found = expect(value_.is_object(), "a record") && value_.contains(name);
    return {found ? value_[name] : absent, path_ + "/" + name, faults_};
}

std::vector<std::string> SaveReader::keys() const {
    std::vector<std::string> names;
    if (expect(value_.is_object(), "a record"))
        for (const auto& member : value_.items())
            names.push_back(member.key());
    return names;
}

std::vector<SaveReader> SaveReader::entries() const {
    std::vector<SaveReader> readers;
    if (expect(value_.is_array(), "a list"))
        for (const nlohmann::json& entry : value_)
            readers.emplace_back(entry, path_ + "/" + std::to_string(readers.size()), faults_);
    return readers;
}

int SaveReader::integer(int fallback, int highest) const {
    // The range is checked while the number is still a double, so 3e9 is noted and becomes
    // 2,000,000,000 instead of overflowing the int. The caller's highest must itself be an int
    // that suits the field.
    return toInt(number(fallback, highest));
}

double SaveReader::real(double fallback) const {
    return number(fallback, largestReal);
}

bool SaveReader::flag(bool fallback) const {
    // Numbers are accepted as flags as well: 0 is false, anything else true.
    if (value_.is_number())
        return value_.get<double>() != 0;
    return expect(value_.is_boolean(), "a flag") ? value_.get<bool>() : fallback;
}

std::string SaveReader::text() const {
    return expect(value_.is_string(), "a text") ? value_.get<std::string>() : std::string();
}

void SaveReader::noteFault(const std::string& fault) const {
    // Every member asked of something that is no record finds the same fault.
    if (std::string line = path_ + " " + fault; faults_.empty() || faults_.back() != line)
        faults_.push_back(std::move(line));
}

bool SaveReader::expect(bool isRightKind, const std::string& kind) const {
    // An absent value is no fault, yet the result is still false, so callers take their fallback.
    if (!isRightKind && present())
        noteFault("is not " + kind);
    return isRightKind;
}

double SaveReader::number(double fallback, double highest) const {
    if (!expect(value_.is_number(), "a number"))
        return fallback;
    const double saved = value_.get<double>();
    if (saved < 0 || saved > highest)
        noteFault("is out of range");
    // A saved -5 gives 0 here, not the fallback.
    return std::clamp(saved, 0.0, highest);
}

} // namespace game
