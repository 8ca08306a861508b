// The problem's world against figures worked by hand (g = 9.8; the shell
// starts at the gun's pivot, which stands at the level the bomb falls to):
// bomb t1 = sqrt(2h/g); shell lands at ts = 2 V0 sin a / g, x = V0 cos a ts;
// it reaches the bomb's vertical at t2 = L / (V0 cos a), where it is
// L tg a - h above the bomb, whatever V0 and g.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "demo/ScaleWorld.h"

namespace mishen::test {
namespace {

Problem withSpeed(int shellSpeed) {
    Problem problem = lessonProblem;
    problem.shellSpeed = shellSpeed;
    return problem;
}

TEST(ScaleWorld, TheLessonsDataFitTheSceneAtNineMetresAPixel) {
    // h = 2880 m over the 327 pixels between the pivot (row 420) and the
    // highest bomb (row 93) needs 8.8 m a pixel; L = 4230 m over 545 columns 7.8.
    const SceneScale scale = sceneScaleFor(lessonProblem);
    EXPECT_EQ(scale.metresPerPixel, 9);
    EXPECT_EQ(scale.screenX(4230), 520);
    EXPECT_EQ(scale.screenY(2880), 100);
    Problem small{100, 100, 50, 98};
    EXPECT_EQ(sceneScaleFor(small).metresPerPixel, 1);
}

struct FlightCase {
    int shellSpeed;
    double alpha;
    double shellLandTime;
    double shellLandX;
    double atVertical;  // t2
    double aboveBomb;   // at t2, m
};

TEST(ScaleWorld, FlightsFollowTheFormulas) {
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
        EXPECT_NEAR(shot.shellAt(c.atVertical).x, 4230, 0.005 * c.shellSpeed);
        const double t2 = 4230 / (c.shellSpeed * std::cos(c.alpha * M_PI / 180));
        EXPECT_NEAR(shot.shellAt(t2).y - shot.bombAt(t2).y, c.aboveBomb, 0.05);
        // Each has fallen g t^2 / 2 below where it would be without gravity.
        EXPECT_NEAR(shot.straightAt(10).y - shot.shellAt(10).y, 490, 1e-9);
        EXPECT_NEAR(shot.release().y - shot.bombAt(10).y, 490, 1e-9);
    }
}

TEST(ScaleWorld, AtTheLessonsSpeedTheShellLandsBeforeReachingTheBomb) {
    const ShotResult result = shotResult(Shot{lessonProblem, 34.25}, sceneScaleFor(lessonProblem));
    EXPECT_EQ(result.end, ShotEnd::landed);
    EXPECT_NEAR(result.bombLandTime, 24.24, 0.005);
    EXPECT_NEAR(result.shellLandTime, 20.67, 0.005);
    EXPECT_NEAR(result.shellLandX, 3076, 0.5);
    EXPECT_NEAR(result.endTime(), 24.24, 0.005);
}

// At 9 m a pixel the images overlap while the shell's centre is within 81 m
// across and 144 m up or down of the bomb's: the line r = (V0 cos a t - L,
// V0 sin a t - h) crosses that box for tg a between 2736/4311 and 3024/4149,
// 32.40 to 36.09 degrees, all within the bomb's fall.
struct EndCase {
    double alpha;
    ShotEnd end;
    double meetTime;    // a hit: the least gap, at (L cos a + h sin a) / V0, within the overlap
    double meetHeight;  // h - g t^2 / 2 then
    double passHeight;  // a pass: L tg a - h
};

TEST(ScaleWorld, AtTwoHundredFiftyTheImagesMeetNearTheLineOfSight) {
    const EndCase cases[] = {
        {34.25, ShotEnd::hit, 20.47, 827, 0},
        {34.0, ShotEnd::hit, 20.47, 827, 0},
        {34.5, ShotEnd::hit, 20.47, 827, 0},
        // The least gap (20.46 s) comes before the images touch (20.51 s).
        {36.0, ShotEnd::hit, 20.51, 818, 0},
        {36.2, ShotEnd::passedAbove, 0, 0, 215.9},
        {37.0, ShotEnd::passedAbove, 0, 0, 307.5},
        {32.0, ShotEnd::passedBelow, 0, 0, -236.8},
    };
    const Problem problem = withSpeed(250);
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.alpha);
        const ShotResult result = shotResult(Shot{problem, c.alpha}, sceneScaleFor(problem));
        EXPECT_EQ(result.end, c.end);
        if (c.end == ShotEnd::hit) {
            EXPECT_NEAR(result.meetTime, c.meetTime, 0.01);
            EXPECT_NEAR(result.meetHeight, c.meetHeight, 2);
            EXPECT_NEAR(result.endTime(), result.meetTime, 0);
        } else {
            EXPECT_NEAR(result.passHeight, c.passHeight, 0.05);
        }
    }
    // Their least gap on the line of sight: |L sin a - h cos a| = 0.09 m.
    const Shot onSight{problem, 34.25};
    EXPECT_NEAR(onSight.gapAt(20.4694), 0.09, 0.005);
}

TEST(ScaleWorld, ABombThatLandsBeforeTheShellReachesItsVerticalIsAMissByLanding) {
    // 250 m/s at 60 degrees: t2 = 4230 / 125 = 33.84 s, after the bomb's 24.24 s;
    // the shell lands at 500 sin 60 / 9.8 = 44.185 s, 125 * 44.185 = 5523 m out.
    const ShotResult result = shotResult(Shot{withSpeed(250), 60}, sceneScaleFor(lessonProblem));
    EXPECT_EQ(result.end, ShotEnd::landed);
    EXPECT_NEAR(result.shellLandTime, 44.185, 0.001);
    EXPECT_NEAR(result.shellLandX, 5523, 0.5);
    EXPECT_NEAR(result.endTime(), 44.185, 0.001);
}

TEST(ScaleWorld, ABarrelAtTheHorizonLandsTheShellAtOnce) {
    const ShotResult result = shotResult(Shot{lessonProblem, 0}, sceneScaleFor(lessonProblem));
    EXPECT_EQ(result.end, ShotEnd::landed);
    EXPECT_EQ(result.shellLandTime, 0);
    EXPECT_EQ(result.shellLandX, 0);
}

TEST(ScaleWorldResult, EachEndHasItsLine) {
    ShotResult hit;
    hit.end = ShotEnd::hit;
    hit.meetTime = 20.47;
    hit.meetHeight = 826.9;
    ShotResult above;
    above.end = ShotEnd::passedAbove;
    above.passHeight = 27.2;
    ShotResult below;
    below.end = ShotEnd::passedBelow;
    below.passHeight = -236.8;
    ShotResult landed;
    landed.bombLandTime = 24.24;
    landed.shellLandTime = 20.67;
    landed.shellLandX = 3076.1;
    EXPECT_EQ(resultLine(hit), "ПОПАДАНИЕ: t=20.5 с, высота 827 м");
    EXPECT_EQ(resultLine(above), "ПРОМАХ: снаряд прошёл на 27 м выше бомбы");
    EXPECT_EQ(resultLine(below), "ПРОМАХ: снаряд прошёл на 237 м ниже бомбы");
    EXPECT_EQ(resultLine(landed),
              "ПРОМАХ: бомба упала через 24.2 с, снаряд упал через 20.7 с в 3076 м от пушки");
}

}  // namespace
}  // namespace mishen::test
