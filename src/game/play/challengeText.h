#pragma once

#include <optional>
#include <string>

namespace game {

struct Challenge;

/// How the objective panel words a challenge.
struct ChallengeText {
    /// HTML.
    std::string row;
    std::string tooltip;
};

/// None for a kind of challenge that the game does not know.
std::optional<ChallengeText> challengeText(const Challenge& challenge);

} // namespace game
