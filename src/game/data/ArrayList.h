#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Reads a decimal or "0x" number. A blank text is 0 and any other text that is no number is NaN.
double parseNumber(std::string_view text);

/// One entry of a table's "Array" field: texts by element name, converted where they are used.
struct ArrayEntry {
    /// The key of the entry's last value.
    std::string id;
    std::map<std::string, std::string, std::less<>> values;

    bool has(std::string_view key) const { return values.contains(key); }
    /// Empty when the key is absent.
    const std::string& text(std::string_view key) const;
    /// NaN when the key is absent.
    double number(std::string_view key) const;
    /// 0 when the key is absent.
    int integer(std::string_view key) const;
};

/// One challenge of a region. Its `id` says what kind it is, and the text under that key holds the amount.
struct Challenge : ArrayEntry {
    std::string difficulty = "any";
    int bonus = 0;
    /// The only squad or support that counts; empty when all do.
    std::string squadName;
    std::string spellName;
    bool achieved = false;

    int amount() const { return integer(id); }
};

/// Entries in document order, each also reachable by its `id`; of two with one id, the later is found.
template <class Entry>
struct EntryList : std::vector<Entry> {
    using std::vector<Entry>::vector;

    const Entry* find(std::string_view id) const { return findIn(*this, id); }
    Entry* find(std::string_view id) { return findIn(*this, id); }

private:
    static auto* findIn(auto& list, std::string_view id) {
        const auto found =
            std::find_if(list.rbegin(), list.rend(), [id](const Entry& entry) { return entry.id == id; });
        return found == list.rend() ? nullptr : &*found;
    }
};

using ArrayList = EntryList<ArrayEntry>;
using ChallengeList = EntryList<Challenge>;

/// In a list with a row for each level from 1 on, the level nearest to `level` that has one. The list is not empty.
inline int nearestLevel(const ArrayList& levels, int level) {
    return std::clamp(level, 1, static_cast<int>(levels.size()));
}

} // namespace game
