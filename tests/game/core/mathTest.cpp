/*
 * Covers calculations that need no running game: fitting the stage to a screen, angles between
 * vectors, the formulas for level values, and the object pool. Each test calls static functions or
 * small value types directly and compares the results with numbers worked out beforehand. The pool
 * is shared static state, so its test empties it at the end.
 */
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_ScreenResolutionManager.h"
#include "game/core/WK_World.h"
#include "game/data/WK_SquadXML.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ScreenFit, FitsEveryScreenWithAWholeRatio) {
    // Viewport sides are multiples of the ratio, and the stage scale is the viewport height
    // divided by 320. For 1280 by 800 the ratio 3 allows 1278 by 798 with a border of one pixel,
    // and 798 / 320 = 2.49375.
    const struct {
        int width, height, ratio;
        Rect viewport;
        double stageScale;
    } screens[] = {
        {480, 320, 1, {0, 0, 480, 320}, 1},         {400, 240, 1, {0, 0, 400, 240}, 0.75},
        {800, 480, 2, {0, 0, 800, 480}, 1.5},       {960, 540, 2, {0, 0, 960, 540}, 1.6875},
        {960, 640, 2, {0, 0, 960, 640}, 2},         {1024, 768, 2, {0, 64, 1024, 640}, 2},
        {1136, 640, 2, {0, 0, 1136, 640}, 2},       {1280, 720, 2, {72, 40, 1136, 640}, 2},
        {1280, 800, 3, {1, 1, 1278, 798}, 2.49375}, {1920, 1080, 3, {108, 60, 1704, 960}, 3},
        {2048, 1536, 4, {0, 128, 2048, 1280}, 4},   {120, 80, 1, {0, 0, 120, 80}, 0.25},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        const auto fit = WK_ScreenResolutionManager::fitScreen(screen.width, screen.height);
        EXPECT_EQ(fit.ratio, screen.ratio);
        EXPECT_EQ(fit.viewport, screen.viewport);
        EXPECT_DOUBLE_EQ(fit.stageScale, screen.stageScale);
    }
}

TEST(Vec2, TheAngleBetweenTwoVectorsTurnsOneIntoTheOther) {
    WK_Vec2 down{0, 3}, diagonal{0.5, 0.5}, zero;
    // The call also changes its arguments, bringing both to the same length. Without that, a
    // vector of length 3 could not match the much shorter diagonal after a mere turn.
    const double angle = WK_Vec2::vectorToRotation(down, diagonal);
    EXPECT_NEAR(angle, -45, 1e-9);
    down.rotate(angle);
    EXPECT_NEAR(down.x, diagonal.x, 1e-9);
    EXPECT_NEAR(down.y, diagonal.y, 1e-9);

    EXPECT_EQ(WK_Vec2::vectorToRotation(zero, diagonal), 0);
    EXPECT_EQ(zero, WK_Vec2{});
}

TEST(Vec2, ParallelVectorsHaveNoAngleEvenWhenRoundingOvershoots) {
    for (int x = 1; x < 50; ++x) {
        WK_Vec2 first{x * 0.1, 5}, second = first;
        // A cosine that rounding pushes above 1 has no arccosine. The result would be NaN, which
        // fails this comparison.
        EXPECT_NEAR(WK_Vec2::vectorToRotation(first, second), 0, 1e-5);
    }
}

TEST(LevelFormulas, CutRatherThanRound) {
    // As a double, 0.29 * 100 is slightly less than 29, so cutting to hundredths gives 0.28.
    EXPECT_EQ(WK_World::getSpellValue(0.29, 0, 1), 0.28);
    EXPECT_EQ(WK_World::getSpellValue(1.1, 0.1, 2), 1.21);
    EXPECT_EQ(WK_World::getDelay(1000, 0.1, 0), 900);
    // Levels count from 1: 5000 * (1 - 0.05 * 9) = 2750. Level 0 above therefore goes one step the
    // other way, from 1000 to 900.
    EXPECT_EQ(WK_World::getDelay(5000, -0.05, 10), 2750);
    WK_SquadXML squad;
    squad.expInitial = 100;
    squad.expMultiplier = 1.1;
    // Three steps lead to level 4: 100 * 1.1^3 = 133.1, cut to 133.
    EXPECT_EQ(WK_World::getNextExp(squad, 4), 133);
    EXPECT_EQ(WK_ObjectPooler::getPoint(2.7, -1.5), (Point{2, -1}));
}

TEST(ObjectPooler, GivesBackTheLatestOfATypeAndNameUpToItsCapacity) {
    for (int number = 1; number <= 1001; ++number)
        EXPECT_EQ(WK_ObjectPooler::add("shot", std::make_shared<int>(number)), number <= 1000);
    EXPECT_EQ(*WK_ObjectPooler::get<int>("shot"), 1000);
    EXPECT_FALSE(WK_ObjectPooler::get<int>("other"));
    EXPECT_FALSE(WK_ObjectPooler::get<double>("shot"));
    WK_ObjectPooler::dispose();
    EXPECT_FALSE(WK_ObjectPooler::get<int>("shot"));
}

} // namespace
} // namespace game
