/*
 * Copies a text and lowers it byte by byte under the current C locale.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace game {

inline std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for a negative char, hence the cast to unsigned char.
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

} // namespace game
