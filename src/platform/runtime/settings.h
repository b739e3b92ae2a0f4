#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

/// Reads the settings file, if there is one: a JSON object that holds texts and further such objects.
/// Throws `std::runtime_error` if it is anything else.
void loadSettings();

/// Dots lead into objects, as in "leaderboard.address".
std::string setting(std::string_view name, std::string_view fallback = "");

} // namespace platform::runtime
