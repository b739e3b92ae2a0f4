/*
 * Looks up, totals and merges counts kept by name.
 */
#include "game/profile/NameCounts.h"

#include "game/core/numbers.h"

namespace game {

int NameCounts::get(std::string_view name, int whenAbsent) const {
    const auto found = find(name);
    return found == end() ? whenAbsent : found->second;
}

int NameCounts::sum() const {
    // Summing in a double keeps large counts from overflowing an int midway.
    double total = 0;
    for (const auto& [name, number] : *this)
        total += number;
    return toInt(total);
}

void NameCounts::add(const NameCounts& other) {
    // A name not yet here starts from 0.
    for (const auto& [name, number] : other)
        (*this)[name] += number;
}

} // namespace game
