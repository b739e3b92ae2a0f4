#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Records in the order in which they were added, which can also be found by name. A later record takes over
/// the name of an earlier one; both keep their positions.
template <class Record>
class KeyedList {
public:
    using Entry = std::shared_ptr<Record>;

    void add(Entry record) {
        byName_[record->name] = record;
        entries_.push_back(std::move(record));
    }
    void clear() { *this = {}; }

    /// Null when no record has the name.
    Entry find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& operator[](std::size_t position) const { return entries_[position]; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, Entry, std::less<>> byName_;
};

} // namespace game
