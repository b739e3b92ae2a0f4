#pragma once

#include <optional>
#include <string>

namespace game {

struct WK_AchievementXML;

/// What an achievement asks for, measured against the profile as it stands. The engine and the list both read it,
/// so a full bar and a grant cannot disagree.
struct Goal {
    /// 1 is a full bar.
    double progress = 0;
    bool met = false;
    /// Announces the grant.
    std::string banner;
    /// Tells the player what to do.
    std::string hint;
};

/// The goal of the first condition on kills, squads, supports, losses, buildings or gold that the record sets.
/// A count of 0 or less beside a name becomes 1, also in the record.
std::optional<Goal> battleGoal(WK_AchievementXML& record);
/// The same, or else that of its first condition on any other lifetime total. None if the record only asks for an
/// endless wave or for one city.
std::optional<Goal> lifetimeGoal(WK_AchievementXML& record);
/// None unless the record names a city to complete.
std::optional<Goal> cityGoal(const WK_AchievementXML& record);

/// `text` with the record's gold on a second line.
std::string withBonus(const std::string& text, const WK_AchievementXML& record);

} // namespace game
