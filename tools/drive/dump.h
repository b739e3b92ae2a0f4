#pragma once

#include <nlohmann/json_fwd.hpp>

namespace drive {

class Driver;

/// The game as it stands: `state`, `profile`, `units` and `overlay`.
nlohmann::ordered_json dump(const Driver& driver);

} // namespace drive
