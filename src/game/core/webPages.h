#pragma once

#include "game/core/aliases.h"

#include <string_view>

namespace platform::overlay {
class Node;
}

/// The web pages that the game links to. The settings file may give each another address.
namespace game::webPages {

struct Page {
    std::string_view setting;
    std::string_view defaultAddress;

    /// Shows the page in the player's browser.
    void open() const;
    /// Opens the page whenever the logo is tapped.
    Handle linkFrom(overlay::Node& logo) const;
};

inline constexpr Page makerSite{"maker.site", "https://weskan.example.org/"};
inline constexpr Page makerFacebook{"maker.facebook", "https://weskan.example.org/facebook"};
inline constexpr Page makerTwitter{"maker.twitter", "https://weskan.example.org/twitter"};
inline constexpr Page vantailStore{"maker.vantailStore", "https://weskan.example.org/vantail"};
inline constexpr Page publisherSite{"publisher.site", "https://crestwold.example.org/"};
inline constexpr Page publisherFacebook{"publisher.facebook", "https://crestwold.example.org/facebook"};
inline constexpr Page publisherTwitter{"publisher.twitter", "https://crestwold.example.org/twitter"};

} // namespace game::webPages
