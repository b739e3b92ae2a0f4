#pragma once

#include "game/data/ArrayList.h"
#include "platform/geometry.h"

#include <cstdint>
#include <limits>
#include <variant>

namespace game {

/// The value of a real that its table does not give. An unset text is empty.
inline constexpr double unsetNumber = std::numeric_limits<double>::quiet_NaN();

/// The name of a clip, a sound or a frame set. It is empty when no asset has the name that the table gave.
using AssetClass = std::string;

/// One member of a record under the name that it has in tables and save files. It points into the record
/// and must not outlive it.
struct Field {
    std::string_view name;
    std::variant<int*, std::uint32_t*, double*, bool*, std::string*, platform::Point*, ArrayList*, ChallengeList*>
        value;
};

using Fields = std::vector<Field>;

/// Joins the fields of a base to those of the record that extends it.
Fields operator+(Fields first, const Fields& second);

/// The field for a member that is stored under its own name.
#define FIELD(member) (Field{#member, &(member)})

} // namespace game
