// The problem's motion against figures worked by hand (g = 9.8; the shell
// starts at the gun's pivot, which stands at the level the bomb falls to):
// bomb t1 = sqrt(2h/g); shell lands at ts = 2 V0 sin a / g, x = V0 cos a ts;
// it reaches the bomb's vertical at t2 = L / (V0 cos a), where it is
// L tg a - h above the bomb, whatever V0 and g. Seen from the bomb the shell
// runs straight along the barrel: nearest at (L cos a + h sin a) / V0, at
// |L sin a - h cos a| = S |sin(a - alpha)| with S = 5117.35 m, alpha = 34.249°.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "problem/Motion.h"

namespace mishen::test {
namespace {

Problem withSpeed(int shellSpeed) {
    Problem problem = lessonProblem;
    problem.shellSpeed = shellSpeed;
    return problem;
}

struct FlightCase {
    int shellSpeed;
    double alpha;
    double shellLandTime;
    double shellLandX;
    double atVertical;  // t2
    double aboveBomb;   // at t2, m
};

TEST(Motion, FlightsFollowTheFormulas) {
    const FlightCase cases[] = {
        {180, 34.25, 20.67, 3076, 28.43, 0.1}, {180, 34.0, 20.54, 3065, 28.35, -26.8},
        {250, 34.25, 28.71, 5934, 20.47, 0.1}, {250, 34.0, 28.53, 5913, 20.41, -26.8},
        {250, 34.5, 28.90, 5954, 20.53, 27.2},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shellSpeed) + " m/s at " + std::to_string(c.alpha));
        const Shot shot{withSpeed(c.shellSpeed), c.alpha};
        EXPECT_NEAR(shot.bombLandTime(), 24.24, 0.005);
        EXPECT_NEAR(shot.shellLandTime(), c.shellLandTime, 0.005);
        EXPECT_NEAR(shot.shellAt(shot.shellLandTime()).x, c.shellLandX, 0.5);
        EXPECT_NEAR(shot.shellAt(shot.shellLandTime()).y, 0, 1e-6);
        EXPECT_NEAR(shot.verticalTime(), c.atVertical, 0.005);
        EXPECT_NEAR(shot.shellAt(shot.verticalTime()).x, 4230, 1e-6);
        EXPECT_NEAR(shot.shellAt(shot.verticalTime()).y - shot.bombAt(shot.verticalTime()).y, c.aboveBomb,
                    0.05);
        // Each has fallen g t^2 / 2 below where it would be without gravity.
        EXPECT_NEAR(shot.straightAt(10).y - shot.shellAt(10).y, 490, 1e-9);
        EXPECT_NEAR(shot.release().y - shot.bombAt(10).y, 490, 1e-9);
    }
}

struct ApproachCase {
    double alpha;
    double time;  // s
    double gap;   // m
    bool shellAbove;
};

TEST(Motion, TheClosestApproachIsWhereTheShellPassesTheBombAlongTheBarrel) {
    const ApproachCase cases[] = {
        {34.0, 20.47, 22.2, false},
        {34.2, 20.47, 4.4, false},
        {34.5, 20.47, 22.4, true},
        {33.5, 20.47, 66.9, false},
        {35.0, 20.47, 67.1, true},
        {60.0, 18.44, 2223.3, true},
        // Straight up the shell passes level with the bomb, L to its left, at h / V0.
        {90.0, 11.52, 4230.0, true},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.alpha);
        const Shot shot{withSpeed(250), c.alpha};
        const ClosestApproach closest = shot.closestApproach();
        EXPECT_NEAR(closest.time, c.time, 0.005);
        EXPECT_NEAR(closest.gap, c.gap, 0.05);
        EXPECT_EQ(closest.shellAbove, c.shellAbove);
        // It is the least gap of the motion itself.
        EXPECT_NEAR(shot.gapAt(closest.time), closest.gap, 1e-6);
        EXPECT_GT(shot.gapAt(closest.time - 0.01), closest.gap);
        EXPECT_GT(shot.gapAt(closest.time + 0.01), closest.gap);
    }
}

}  // namespace
}  // namespace mishen::test
