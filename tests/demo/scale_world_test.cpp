// The problem's world against figures worked by hand: the scene's scale, and
// how a shot ends. With S = sqrt(L^2 + h^2) = 5117.35 m and alpha =
// arctan(h/L) = 34.249° the shell passes the bomb at S |sin(a - alpha)| at
// S cos(a - alpha) / V0 (both fall alike); the bomb lands at t1 = 24.244 s
// (g = 9.8), the shell at 2 V0 sin a / g.
#include <gtest/gtest.h>

#include <string>

#include "demo/ScaleWorld.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

Problem with(int shellSpeed, int gravityTenths = 98) {
    Problem problem = lessonProblem;
    problem.shellSpeed = shellSpeed;
    problem.gravityTenths = gravityTenths;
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

struct EndCase {
    int shellSpeed;
    double alpha;
    ShotEnd end;
    double time;    // hit or pass: the closest approach; a landing: when the first lands
    double metres;  // hit: the bomb's height then; pass: the gap; shell first: where it lands
};

TEST(ScaleWorld, AShotHitsOnlyWithinTheFusesRadiusBeforeEitherLands) {
    const EndCase cases[] = {
        // 250 m/s: 22.2, 4.4 and 22.4 m at 20.47 s, the bomb then 2880 - 4.9 * 20.47^2 = 827 m up.
        {250, 34.0, ShotEnd::hit, 20.47, 827},
        {250, 34.2, ShotEnd::hit, 20.47, 827},
        {250, 34.5, ShotEnd::hit, 20.47, 827},
        {250, 33.5, ShotEnd::passedBelow, 20.47, 66.9},
        {250, 35.0, ShotEnd::passedAbove, 20.47, 67.1},
        {250, 30.0, ShotEnd::passedBelow, 20.41, 379.2},
        {250, 60.0, ShotEnd::passedAbove, 18.44, 2223.3},
        // 212 m/s: 5117.35 / 212 = 24.14 s < 24.24 s, 2880 - 4.9 * 24.14^2 = 25 m up.
        {212, 34.2, ShotEnd::hit, 24.14, 25},
        // 211 and 210 m/s: nearest at 24.25 and 24.37 s, after the bomb has landed
        // (the shell lands at 24.39 and 24.28 s).
        {211, 34.5, ShotEnd::bombLandedFirst, 24.24, 0},
        {210, 34.5, ShotEnd::bombLandedFirst, 24.24, 0},
        // The lesson's 180 m/s straight at the airship: nearest only at 28.43 s,
        // but the shell is down at 20.67 s, 3076 m out, before the bomb.
        {180, 34.25, ShotEnd::shellLandedFirst, 20.67, 3076},
        {180, 0.0, ShotEnd::shellLandedFirst, 0, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shellSpeed) + " m/s at " + std::to_string(c.alpha));
        const ShotResult result = shotResult(Shot{with(c.shellSpeed), c.alpha});
        EXPECT_EQ(result.end, c.end);
        switch (c.end) {
            case ShotEnd::hit:
                EXPECT_NEAR(result.closest.time, c.time, 0.005);
                EXPECT_NEAR(result.meetHeight, c.metres, 0.5);
                EXPECT_EQ(result.endTime(), result.closest.time);
                break;
            case ShotEnd::passedAbove:
            case ShotEnd::passedBelow:
                EXPECT_NEAR(result.closest.time, c.time, 0.005);
                EXPECT_NEAR(result.closest.gap, c.metres, 0.05);
                break;
            case ShotEnd::bombLandedFirst: EXPECT_NEAR(result.bombLandTime, c.time, 0.005); break;
            case ShotEnd::shellLandedFirst:
                EXPECT_NEAR(result.shellLandTime, c.time, 0.005);
                EXPECT_NEAR(result.shellLandX, c.metres, 0.5);
                break;
        }
    }
}

// At 180 m/s the shell comes within 30 m only within 0.34 degrees of alpha,
// and there not before 5117.35 cos 0.34° / 180 = 28.43 s, long after the bomb's 24.24 s.
TEST(ScaleWorld, AtTheLessonsDataNoAngleHits) {
    for (int tenths = 0; tenths <= 900; ++tenths)
        EXPECT_NE(shotResult(Shot{lessonProblem, tenths / 10.0}).end, ShotEnd::hit) << tenths / 10.0;
}

TEST(ScaleWorld, FlightsAreFollowedUntilBothLandOrTheLongestFlight) {
    // 250 m/s at 60 degrees passes above; the bomb lands at 24.24 s, the
    // shell at 500 sin 60 / 9.8 = 44.185 s, 125 * 44.185 = 5523 m out.
    const ShotResult passed = shotResult(Shot{with(250), 60});
    EXPECT_NEAR(passed.bombEndTime(), 24.24, 0.005);
    EXPECT_NEAR(passed.shellEndTime(), 44.185, 0.001);
    EXPECT_NEAR(passed.shellLandX, 5523, 0.5);
    EXPECT_NEAR(passed.endTime(), 44.185, 0.001);
    // Straight up at g = 1.6 the shell would come down after 2 * 180 / 1.6 =
    // 225 s; the bomb lands at sqrt(5760 / 1.6) = 60 s.
    const ShotResult up = shotResult(Shot{with(180, 16), 90});
    EXPECT_EQ(up.end, ShotEnd::passedAbove);
    EXPECT_NEAR(up.bombEndTime(), 60, 1e-9);
    EXPECT_EQ(up.shellEndTime(), longestFlight);
    EXPECT_EQ(up.endTime(), longestFlight);
}

TEST(ScaleWorldResult, EachEndHasItsLine) {
    ShotResult hit;
    hit.end = ShotEnd::hit;
    hit.closest = {20.47, 4.4, false};
    hit.meetHeight = 826.9;
    ShotResult above;
    above.end = ShotEnd::passedAbove;
    above.closest = {20.47, 67.1, true};
    ShotResult below;
    below.end = ShotEnd::passedBelow;
    below.closest = {20.41, 379.2, false};
    ShotResult bombFirst;
    bombFirst.end = ShotEnd::bombLandedFirst;
    bombFirst.bombLandTime = 24.24;
    ShotResult shellFirst;
    shellFirst.end = ShotEnd::shellLandedFirst;
    shellFirst.shellLandTime = 20.67;
    shellFirst.shellLandX = 3076.1;
    EXPECT_EQ(resultLine(hit), "ПОПАДАНИЕ: t=20.5 с, высота 827 м");
    EXPECT_EQ(resultLine(above), "ПРОМАХ: снаряд прошёл на 67 м выше бомбы, t=20.5 с");
    EXPECT_EQ(resultLine(below), "ПРОМАХ: снаряд прошёл на 379 м ниже бомбы, t=20.4 с");
    EXPECT_EQ(resultLine(bombFirst), "ПРОМАХ: бомба упала раньше встречи, через 24.2 с");
    EXPECT_EQ(resultLine(shellFirst), "ПРОМАХ: снаряд упал раньше встречи, через 20.7 с в 3076 м от пушки");
}

// The widest result lines the ranges give, in every language, fit the bottom
// row they are centred on. By hand: the shell flies at most 2·990/1.0 =
// 1980 s and lands at most 990²/1.0 = 980100 m off; the closest approach
// comes by √(9990² + 9990²)/10 = 1412.8 s, no farther than that 14128 m; the
// bomb lands by √(2·9990/1.0) = 141.3 s; a hit is at most 9990 m up.
TEST(ScaleResultLines, TheWidestFitTheBottomRowInEachLanguage) {
    constexpr TextBox bottomRow{textRows, 1, textColumns, 1, Align::centre};
    ShotResult widest;
    widest.closest = {1412.8, 14128, true};
    widest.meetHeight = 9990;
    widest.bombLandTime = 141.3;
    widest.shellLandTime = 1980;
    widest.shellLandX = 980100;
    const ShotEnd ends[] = {ShotEnd::hit, ShotEnd::passedAbove, ShotEnd::passedBelow,
                            ShotEnd::bombLandedFirst, ShotEnd::shellLandedFirst};
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        for (const ShotEnd end : ends) {
            widest.end = end;
            const ResultWording wording = resultWording(widest);
            EXPECT_TRUE(fitsBox(filled(screenText(wording.message), wording.slots), bottomRow))
                << languageCode(language) << " " << int(end);
        }
    }
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
