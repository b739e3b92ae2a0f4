/*
 * Exercises the frame counter behind unit animations without a world or a display. Each test takes
 * a fresh controller with three registered animations, starts one, feeds it milliseconds and reads
 * the resulting frame.
 */
#include "game/units/WK_AnimationController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

WK_AnimationController controller() {
    WK_AnimationController poses;
    // The end number is exclusive: idle shows frames 1 to 4, so its 1000 ms give each frame 250
    // ms.
    poses.registerAnimation(Animation::idle, 1, 5, 1000);
    poses.registerAnimation(Animation::walk, 9, 13, 500);
    poses.registerAnimation(Animation::attack, 21, 25, 400);
    return poses;
}

TEST(AnimationController, DropsTheRestOfAPeriodAndWrapsToTheFirstFrame) {
    auto poses = controller();
    poses.playAnimation(Animation::idle);
    for (int step = 1; step <= 32; ++step) {
        poses.update(33);
        // Eight steps of 33 ms make 264 ms, and the 14 ms beyond 250 are dropped. If they were
        // carried over, the third change would come at step 23 (759 ms) instead of step 24.
        EXPECT_EQ(poses.getCurrentFrame(), 1 + step / 8 % 4) << step;
    }
    poses.playAnimation(Animation::walk);
    // At 125 ms a frame, 700 ms cover five periods. Overshooting the end leads to the first frame,
    // 9; counting round in a circle would give 10.
    poses.update(700);
    EXPECT_EQ(poses.getCurrentFrame(), 9);
}

TEST(AnimationController, AFinishedAnimationHoldsUntilAnotherHasPlayed) {
    auto poses = controller();
    poses.playAnimation(Animation::attack, true, true);
    poses.update(400);
    poses.playAnimation(Animation::attack, true, true);
    // This animation was not registered, so asking for it changes nothing and does not release the
    // finished attack, which stays on its last frame, 24.
    poses.playAnimation(Animation::pellickDance);
    poses.update(100);
    EXPECT_EQ(poses.getCurrentFrame(), 24);

    poses.playAnimation(Animation::idle);
    // Once idle has been played, the same request starts the attack again from frame 21.
    poses.playAnimation(Animation::attack, true, true);
    EXPECT_EQ(poses.getCurrentFrame(), 21);
}

TEST(AnimationController, AnAnimationWithoutDurationEndsAtOnce) {
    auto poses = controller();
    poses.changeAnimationSpeed(Animation::attack, 0);
    poses.playAnimation(Animation::attack, true, true);
    // With a duration of zero there is no time per frame to count, so the first update must go
    // straight to the end.
    poses.update(33);
    EXPECT_TRUE(poses.isOnLastFrame());
}

} // namespace
} // namespace game
