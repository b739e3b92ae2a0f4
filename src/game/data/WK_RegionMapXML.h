#pragma once

#include "game/data/Field.h"

namespace game {

/// A city. The game plays on a working copy, which carries the player's progress.
struct WK_RegionMapXML {
    std::string name;
    std::string levelName;
    std::string description;
    /// The challenges.
    ChallengeList achievements;
    /// The map that completing this region opens.
    std::string unlockMap;
    int destroyPrice = 0;
    /// The frame label of the town picture.
    std::string town = "village0";
    /// A hidden region is not opened by winning the one before it.
    int hidden = 0;
    /// "small" or "medium": the two pools of the endless mode.
    std::string size = "medium";
    int useTextureNumber = 1;

    bool locked = true;
    int newItem = 0;
    /// Whether the level has been won.
    bool completed = false;
    /// Whether it has been won with its challenges achieved.
    bool destroyed = false;
    int easyDone = 0;
    int mediumDone = 0;
    int hardDone = 0;

    /// Merges each challenge that only names a squad or a support into the challenge that counts it.
    void sortAchievements();

    Fields fields();
};

} // namespace game
