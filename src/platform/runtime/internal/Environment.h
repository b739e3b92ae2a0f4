#pragma once

#include "platform/runtime/runtime.h"

#include <optional>
#include <string>

namespace platform::runtime::internal {

/// What the application has settled about this run.
struct Environment {
    bool headless = true;
    Size screen{1136, 640};
    std::optional<Date> date;
    bool exitRequested = false;
};

Environment& environment();

/// The game's own folder under the one that `variable` names, or else under `fallback` in the home folder.
std::string userFolder(const char* variable, const char* fallback);

} // namespace platform::runtime::internal
