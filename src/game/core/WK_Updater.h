#pragma once

#include <cstddef>

namespace game {

/// Advances everything on the battlefield once a frame, in a fixed order and with a bound on the work.
///
/// Lists are walked from the last entry to the first, so an entity may remove itself in its own step, and one that
/// is added during a walk is first stepped on the next frame.
class WK_Updater {
public:
    static constexpr std::size_t maxPlayerUnits = 20;

    static WK_Updater& getInstance();

    void update(int elapsedTime);
    /// Destroys every battlefield object and empties the pools.
    void destroyAll();

private:
    WK_Updater() = default;
    void updateSoundBudgets(int elapsedTime);

    int soundDelayCounter_ = 0;
    /// How many entries of each long list have been stepped since its walk last began at the end.
    int playerDyingCounter_ = 0;
    int enemyBulletCounter_ = 0;
    int playerBulletCounter_ = 0;
};

} // namespace game
