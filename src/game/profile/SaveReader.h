#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

/// Reads one value of a save file, which anything may have written. An absent value gives the caller's
/// fallback; so does one of the wrong kind, and that is noted as a fault. The value and the list of faults
/// must outlive the reader.
class SaveReader {
public:
    /// Leaves every counter room to go on counting.
    static constexpr int largestInteger = 2'000'000'000;

    SaveReader(const nlohmann::json& value, std::string path, std::vector<std::string>& faults);

    bool present() const;
    /// A member of a record.
    SaveReader operator[](std::string_view key) const;
    std::vector<std::string> keys() const;
    /// The entries of a list.
    std::vector<SaveReader> entries() const;

    /// No saved number is negative. One that is out of range is noted and brought into it.
    int integer(int fallback = 0, int highest = largestInteger) const;
    double real(double fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text() const;

    void noteFault(const std::string& fault) const;

private:
    bool expect(bool isRightKind, const std::string& kind) const;
    double number(double fallback, double highest) const;

    const nlohmann::json& value_;
    std::string path_;
    std::vector<std::string>& faults_;
};

} // namespace game
