#pragma once

#include <string_view>

/// The store's prompt to rate the game. A desktop has no store, so it is unsupported and both calls do nothing.
namespace platform::runtime::storeRating {

struct Prompt {
    std::string_view applicationId;
    std::string_view store;
    bool automatic = false;
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
    std::string_view title;
    std::string_view message;
    std::string_view rateLabel;
    std::string_view declineLabel;
    std::string_view laterLabel;
};

inline bool isSupported() {
    return false;
}

inline void configure(const Prompt& /*prompt*/) {}
/// The store counts launches and days, and decides by itself when to ask.
inline void applicationLaunched() {}

} // namespace platform::runtime::storeRating
