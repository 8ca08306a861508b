// The motion formulas, the hit box and the aiming line against the figures of
// the world: heights, steps and angles given in metres, pixels and degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "demo/Demonstration.h"

namespace mishen {
namespace {

TEST(Projectile, BombFallsFromRestAndCrossesTheGroundOnStep170) {
    EXPECT_FLOAT_EQ(projectileY(94, 0, 0, 0, 20), 94.0f);
    EXPECT_LE(projectileY(94, 0, 0, 169, 20), 445.0f);
    const float y170 = projectileY(94, 0, 0, 170, 20);
    EXPECT_GT(y170, 445.0f);
    EXPECT_NEAR(y170, 448.4f, 0.05f);
    // Speed 0 leaves x where it was.
    EXPECT_FLOAT_EQ(projectileX(520, 0, 0, 170, 20), 520.0f);
}

TEST(Projectile, ShellStartsAtTheShellCornerAndRisesAlongItsAngle) {
    EXPECT_FLOAT_EQ(projectileX(47, 95, 34.5f, 0, 20), 47.0f);
    EXPECT_FLOAT_EQ(projectileY(47, 95, 34.5f, 0, 20), 47.0f);
    // One model second at 90 degrees: 95 up, 4.905 back down, no sideways motion.
    EXPECT_NEAR(projectileY(417, 95, 90, 20, 20), 417 - 95 + 4.905f, 1e-3f);
    EXPECT_NEAR(projectileX(47, 95, 90, 20, 20), 47.0f, 1e-3f);
    // One model second at 0 degrees: 95 to the right.
    EXPECT_NEAR(projectileX(47, 95, 0, 20, 20), 142.0f, 1e-3f);
}

TEST(Projectile, ShellAtMinusSevenDegreesCrossesTheShellGroundOnStep29) {
    EXPECT_LE(projectileY(417, 95, -7, 28, 20), 444.0f);
    EXPECT_GT(projectileY(417, 95, -7, 29, 20), 444.0f);
}

TEST(HitTest, BoxBoundsAreInclusiveAroundTheBomb) {
    Projectile bomb, shell;
    bomb.x = 520;
    bomb.y = 300;
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {
        {509, 289, true},     {525, 314, true},     {509, 314, true},
        {525, 289, true},     {517, 300, true},     {508.9f, 300, false},
        {525.1f, 300, false}, {517, 288.9f, false}, {517, 314.1f, false},
    };
    for (const Case& c : cases) {
        shell.x = c.x;
        shell.y = c.y;
        EXPECT_EQ(hitTest(bomb, shell), c.hit) << "shell at (" << c.x << ", " << c.y << ")";
    }
}

TEST(TargetAngle, LineFromThePivotToFourPixelsBelowTheRelease) {
    EXPECT_NEAR(targetAngle(50, 420, 10, 94), 89.29f, 0.01f);
    EXPECT_NEAR(targetAngle(50, 420, 236, 94), 54.46f, 0.01f);
    EXPECT_NEAR(targetAngle(50, 420, 356, 94), 42.61f, 0.01f);
    EXPECT_NEAR(targetAngle(50, 420, 476, 94), 34.42f, 0.01f);
    // A release point at or left of the pivot counts as one pixel to the right.
    EXPECT_NEAR(targetAngle(50, 420, -100, 94), std::atan(322.0f) / 0.0174532942f, 1e-3f);
}

TEST(NearestInt16, HalvesGoToTheEvenNeighbourAndTheRangeHolds) {
    EXPECT_EQ(nearestInt16(0.5f), 0);
    EXPECT_EQ(nearestInt16(1.5f), 2);
    EXPECT_EQ(nearestInt16(2.5f), 2);
    EXPECT_EQ(nearestInt16(-0.5f), 0);
    EXPECT_EQ(nearestInt16(-1.5f), -2);
    EXPECT_EQ(nearestInt16(9.45f), 9);   // the barrel exit step
    EXPECT_EQ(nearestInt16(10.6f), 11);  // ALFA 10.5 turns the barrel to 11
    EXPECT_EQ(nearestInt16(4230.0f), 4230);
    EXPECT_EQ(nearestInt16(1e9f), 32767);
    EXPECT_EQ(nearestInt16(-1e9f), -32768);
}

}  // namespace
}  // namespace mishen
