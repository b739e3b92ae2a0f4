#pragma once

namespace game {

/// Hands out every reward for reaching a goal: achievements, the challenges of a city, costumes, and the squads,
/// supports and passives that a city makes available. Each grant is announced by a banner and happens once.
///
/// It keeps no state: the counters are the profile's and the flags the records'. It never saves.
class WK_AchievementHandler {
public:
    static WK_AchievementHandler& getInstance();

    /// Makes available whatever was waiting for the current city to be completed.
    void checkUnlockedSquadOrSpell();
    /// Grants the costume of every achieved record, which endless mode leaves for later.
    void checkSpecialItems();
    /// The challenges that can be met during play, then the unlocks. Cheap enough for every frame.
    void checkInGameUpdatesAchievement();
    /// The wave achievements in endless mode, otherwise the challenges that need a cleared level.
    void checkEndOfLevelAchievement();
    /// The achievements on the profile's lifetime totals.
    void checkGlobalAchievements();

private:
    WK_AchievementHandler() = default;
};

} // namespace game
