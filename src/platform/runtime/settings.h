#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

/// Reads the settings file, a JSON object of texts, if there is one. Throws `std::runtime_error` if it is malformed.
void loadSettings();

std::string setting(std::string_view name, std::string_view fallback = "");

} // namespace platform::runtime
