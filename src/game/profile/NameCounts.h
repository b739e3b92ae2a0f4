#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// A number for each squad, support or region name. A name without an entry is not the same as one with 0.
struct NameCounts : std::map<std::string, int, std::less<>> {
    using map::map;

    /// Reads without making an entry.
    int get(std::string_view name, int whenAbsent = 0) const;
    int sum() const;
    void add(const NameCounts& other);
};

} // namespace game
