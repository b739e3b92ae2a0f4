#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Shared records in the order in which they were added, each also reachable by its name. Of two records
/// with one name both keep their positions and the later one takes the name.
template <class Record>
class NamedList {
public:
    using Pointer = std::shared_ptr<Record>;

    void add(const Pointer& record) { add(record->name, record); }
    void add(const std::string& name, const Pointer& record) {
        records_.push_back(record);
        byName_[name] = record;
    }
    void clear() {
        records_.clear();
        byName_.clear();
    }

    /// Null when no record has the name.
    Pointer find(std::string_view name) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : found->second;
    }
    const Pointer& operator[](std::size_t position) const { return records_[position]; }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<Pointer> records_;
    std::map<std::string, Pointer, std::less<>> byName_;
};

} // namespace game
