#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

/// Visits a list from its last entry to its first, keeping each entry alive for its visit. A visit may remove
/// entries, and those that it appends are left for the next walk.
template <class Entry, class Visit>
void walkBackwards(const std::vector<std::shared_ptr<Entry>>& list, Visit visit) {
    for (std::size_t position = list.size(); position-- > 0;)
        if (position < list.size())
            visit(*std::shared_ptr(list[position]));
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// Takes an object out of a list; this frees it if the list was its last owner.
template <class Entry>
void removeFrom(std::vector<std::shared_ptr<Entry>>& list, const std::type_identity_t<Entry>* object) {
    const auto found = std::ranges::find_if(list, [object](const auto& entry) { return entry.get() == object; });
    if (found != list.end())
        list.erase(found);
}

} // namespace game
