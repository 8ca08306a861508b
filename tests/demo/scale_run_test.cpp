// Runs in the problem's world on the headless platform: the keys, the marks
// of equal fall, the result line and craters when the flights end, the same
// end at any pace, and F3 between the two worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "demo/DemoRig.h"
#include "demo/ScaleRun.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "support/FastPlatform.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

// Types the keys and, once they are taken and the given fake seconds have
// passed, keeps the picture; then Esc.
void script(HeadlessPlatform& platform, const std::string& keys, int times, double seconds,
            std::optional<Display>& picture, const Display& display) {
    for (int i = 0; i < times; ++i) platform.type(keys);
    platform.type(keys::enter);
    platform.after(seconds).then([&] { picture = display; });
    platform.type(keys::escape);
}

std::string row(const Display& display, int r) { return std::string(display.printedText(r)); }

TEST(ScaleRun, AShotAtTheLessonsSpeedLandsShortWithItsResultAndCraters) {
    DemonstrationRig rig;
    std::optional<Display> picture;
    // 8 x 0.5 + 2 x 0.1 = 34.2 degrees from 30.
    for (int i = 0; i < 8; ++i) rig.platform.type(keys::up);
    rig.platform.type(keys::shiftUp).type(keys::shiftUp);
    script(rig.platform, keys::shiftUp, 0, 30, picture, rig.display);
    EXPECT_EQ(rig.drive(ScaleRun(rig.display, rig.context).run()), WorldEnd::leave);
    ASSERT_TRUE(picture);

    // 2 * 180 sin 34.2 / 9.8 = 20.65 s; 180 cos 34.2 * 20.65 = 3074 m, column 50 + 3074 / 9 = 391.6.
    const std::string result = cp866("ПРОМАХ: снаряд упал раньше встречи, через 20.6 с в 3074 м от пушки");
    EXPECT_NE(row(*picture, 30).find(result), std::string::npos) << row(*picture, 30);
    EXPECT_TRUE(textAt(*picture, 28, 14, "ALFA  = +34.2 grad", yellow));
    EXPECT_TRUE(textAt(*picture, 1, 4, cp866("В МАСШТАБЕ ЗАДАЧИ"), yellow));
    EXPECT_TRUE(textAt(*picture, 5, 2, cp866("время    t =    24.2 с"), white));
    // The craters (attribute 1) on the ground line below the bomb's and the shell's landing.
    EXPECT_TRUE(pixelIs(*picture, 520, 450, blue));
    EXPECT_TRUE(pixelIs(*picture, 392, 450, blue));
}

TEST(ScaleRun, TheMarksOfEachSecondLieEquallyFarBelowWhereGravityWouldNotTakeThem) {
    DemonstrationRig rig;
    std::optional<Display> picture;
    script(rig.platform, keys::up, 0, 30, picture, rig.display);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(picture);
    // At 30 degrees after 10 s, 9 m a pixel: without gravity the shell is at
    // 1559 m, 900 m (column 223.2, row 320), with it 490 m lower (row 374.4);
    // the bomb is 490 m below its release (row 100): row 154.4.
    EXPECT_TRUE(pixelIs(*picture, 223, 320, yellow));
    EXPECT_TRUE(pixelIs(*picture, 223, 374, brightRed));
    EXPECT_TRUE(pixelIs(*picture, 520, 154, brightRed));
    // The 18th second's marks (the shell lands at 18.37 s) but no 19th.
    EXPECT_TRUE(pixelIs(*picture, 50 + 2806 / 9, 420 - 1620 / 9, yellow));  // 180 cos 30 * 18, 90 * 18
    EXPECT_FALSE(pixelIs(*picture, 50 + 2962 / 9, 420 - 1710 / 9, yellow));
}

TEST(ScaleRun, TheSameShotEndsInTheSamePictureAtAQuarterNormalAndEightTimesTheSpeed) {
    std::optional<Display> pictures[3];
    const double factors[3] = {1, 1, 8};
    for (int k = 0; k < 3; ++k) {
        auto platform = std::make_unique<FastPlatform>(factors[k]);
        Display display;
        display.setGraphicsMode();
        LessonContext context(*platform);
        if (k == 0) platform->control(ClassroomControl::slower).control(ClassroomControl::slower);
        script(*platform, keys::up, 8, 120, pictures[k], display);
        EXPECT_TRUE(platform->drive(context, display, ScaleRun(display, context).run()));
        ASSERT_TRUE(pictures[k]);
    }
    // 2 * 180 sin 34 / 9.8 = 20.5 s, before the bomb's 24.2 s.
    EXPECT_NE(row(*pictures[1], 30).find(cp866("ПРОМАХ: снаряд упал раньше встречи, через 20.5 с")),
              std::string::npos);
    EXPECT_TRUE(sameRaster(*pictures[0], *pictures[1]));
    EXPECT_TRUE(sameRaster(*pictures[2], *pictures[1]));
    for (int r = 1; r <= textRows; ++r) EXPECT_EQ(row(*pictures[0], r), row(*pictures[1], r));
    for (int r = 1; r <= textRows; ++r) EXPECT_EQ(row(*pictures[2], r), row(*pictures[1], r));
}

TEST(ScaleRun, TheLastThreeShotsStayTheOlderDimmer) {
    DemonstrationRig rig;
    std::optional<Display> picture;
    // 30, 40, 50 and 60 degrees, each after the one before has ended.
    for (int shot = 0; shot < 4; ++shot) {
        if (shot > 0)
            for (int i = 0; i < 20; ++i) rig.platform.type(keys::up);
        rig.platform.type(keys::enter).after(60);
    }
    rig.platform.then([&] { picture = rig.display; });
    rig.platform.type(keys::escape);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(picture);
    // Each path 8.5 s out (between the marks of the current shot): 30
    // degrees is gone, 40 dark grey, 50 light grey, 60 white.
    const auto at = [](double degrees) {
        const double a = degrees * 3.14159265358979 / 180;
        const double across = 180 * std::cos(a) * 8.5;
        const double up = 180 * std::sin(a) * 8.5 - 9.8 * 8.5 * 8.5 / 2;
        return std::pair<int, int>{int(std::lround(50 + across / 9)), int(std::lround(420 - up / 9))};
    };
    EXPECT_FALSE(pixelIs(*picture, at(30).first, at(30).second, darkGrey));
    EXPECT_FALSE(pixelIs(*picture, at(30).first, at(30).second, lightGrey));
    EXPECT_TRUE(pixelIs(*picture, at(40).first, at(40).second, darkGrey));
    EXPECT_TRUE(pixelIs(*picture, at(50).first, at(50).second, lightGrey));
    EXPECT_TRUE(pixelIs(*picture, at(60).first, at(60).second, white));
}

TEST(ScaleRun, ShiftStepsATenthUpToTheLimits) {
    DemonstrationRig rig;
    std::optional<Display> fine;
    std::optional<Display> lowest;
    rig.platform.type(keys::shiftUp).type(keys::shiftUp).type(keys::shiftUp).type(keys::down);
    rig.platform.then([&] { fine = rig.display; });
    for (int i = 0; i < 70; ++i) rig.platform.type(keys::down);
    rig.platform.type(keys::shiftDown).then([&] { lowest = rig.display; });
    rig.platform.type(keys::escape);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(fine && lowest);
    EXPECT_TRUE(textAt(*fine, 28, 14, "ALFA  = +29.8 grad", yellow));
    EXPECT_TRUE(textAt(*lowest, 28, 14, "ALFA  =  +0.0 grad", yellow));
}

// Keys as the platforms give them, one character each; "<" and ">" stand
// for Left and Right, "[" and "]" for them with Shift, "~" for Backspace,
// "!" for Esc, "^" for Up and "E" for Enter.
void typeKeys(HeadlessPlatform& platform, const std::string& script) {
    for (const char c : script) {
        switch (c) {
            case '<': platform.type(keys::left); break;
            case '>': platform.type(keys::right); break;
            case '[': platform.type(keys::shiftLeft); break;
            case ']': platform.type(keys::shiftRight); break;
            case '~': platform.type(keys::backspace); break;
            case '!': platform.type(keys::escape); break;
            case '^': platform.type(keys::up); break;
            case 'E': platform.type(keys::enter); break;
            default: platform.type(std::string(1, c));
        }
    }
}

struct AimLineCase {
    const char* keys;
    const char* line;  // row 28 from column 14, as the ALFA line shows it
};

TEST(ScaleRun, TheAngleCanBeTypedAndTheSpeedStepped) {
    const AimLineCase cases[] = {
        {"34", "ALFA  = 34_   grad   Vo=180 м/с"},
        {"34,2", "ALFA  = 34.2_ grad   Vo=180 м/с"},
        {"34.2E", "ALFA  = +34.2 grad   Vo=180 м/с"},
        // Two whole digits and one decimal at most; the second point is dropped.
        {"123.45.E", "ALFA  = +12.4 grad   Vo=180 м/с"},
        {".5E", "ALFA  =  +0.5 grad   Vo=180 м/с"},
        {"95E", "ALFA  = +90.0 grad   Vo=180 м/с"},
        // Esc, or Backspace down to nothing, drops the typing; the barrel stays.
        {"45!", "ALFA  = +30.0 grad   Vo=180 м/с"},
        {"45~~", "ALFA  = +30.0 grad   Vo=180 м/с"},
        {"45~E", "ALFA  =  +4.0 grad   Vo=180 м/с"},
        {".E", "ALFA  = +30.0 grad   Vo=180 м/с"},
        // Another key drops it and acts as always.
        {"45^", "ALFA  = +30.5 grad   Vo=180 м/с"},
        {">>>", "ALFA  = +30.0 grad   Vo=195 м/с"},
        {">>]]<[", "ALFA  = +30.0 grad   Vo=186 м/с"},
        // V0 stays within 10-990 m/s.
        {"<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<[", "ALFA  = +30.0 grad   Vo=10 м/с"},
    };
    for (const AimLineCase& c : cases) {
        SCOPED_TRACE(c.keys);
        DemonstrationRig rig;
        std::optional<Display> picture;
        typeKeys(rig.platform, c.keys);
        rig.platform.then([&] { picture = rig.display; });
        rig.platform.type(keys::escape).type(keys::escape);
        EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
        ASSERT_TRUE(picture);
        EXPECT_TRUE(textAt(*picture, 28, 14, cp866(c.line), yellow)) << row(*picture, 28);
    }
    DemonstrationRig rig;
    std::optional<Display> highest;
    for (int i = 0; i < 200; ++i) rig.platform.type(keys::right);
    rig.platform.then([&] { highest = rig.display; }).type(keys::escape);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(highest);
    EXPECT_TRUE(textAt(*highest, 28, 14, cp866("ALFA  = +30.0 grad   Vo=990 м/с"), yellow));
}

TEST(ScaleRun, AnAngleIsTypedWhileAShotFlies) {
    DemonstrationRig rig;
    std::optional<Display> typing;
    std::optional<Display> set;
    rig.platform.type(keys::enter).after(1);
    typeKeys(rig.platform, "34");
    rig.platform.after(1).then([&] { typing = rig.display; });
    typeKeys(rig.platform, ".5E");
    rig.platform.then([&] { set = rig.display; }).type(keys::escape);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(typing && set);
    EXPECT_TRUE(textAt(*typing, 28, 14, "ALFA  = 34_   grad", yellow)) << row(*typing, 28);
    EXPECT_TRUE(textAt(*set, 28, 14, "ALFA  = +34.5 grad", yellow)) << row(*set, 28);
}

TEST(ScaleRun, AShellThatLeavesThePictureFliesOnToItsResult) {
    // 250 m/s at 30 degrees: the shell leaves by the right edge (it lands
    // 2 * 250^2 sin 60 / 9.8 = 5523 m out, column 663) after passing
    // 5117.35 sin 4.25° = 379 m below the bomb at 20.4 s.
    Problem fast = lessonProblem;
    fast.shellSpeed = 250;
    DemonstrationRig rig;
    std::optional<Display> missed;
    std::optional<Display> hit;
    rig.platform.type(keys::enter).after(40).then([&] { missed = rig.display; });
    typeKeys(rig.platform, "34.2EE");
    rig.platform.after(40).then([&] { hit = rig.display; });
    rig.platform.type(keys::escape);
    EXPECT_EQ(rig.drive(ScaleRun(rig.display, rig.context, fast).run()), WorldEnd::leave);
    ASSERT_TRUE(missed && hit);
    EXPECT_NE(row(*missed, 30).find(cp866("ПРОМАХ: снаряд прошёл на 379 м ниже бомбы, t=20.4 с")),
              std::string::npos)
        << row(*missed, 30);
    // The next shot, at 34.2 degrees, passes 4 m from the bomb: a hit at
    // 20.47 s, 2880 - 4.9 * 20.47^2 = 827 m up.
    EXPECT_NE(row(*hit, 30).find(cp866("ПОПАДАНИЕ: t=20.5 с, высота 827 м")), std::string::npos)
        << row(*hit, 30);
}

TEST(ScaleRun, TheHeadingAndTheResultKeepTheSpeedTheShotFlewAt) {
    // 210 m/s at 34.5 degrees: the bomb lands (24.24 s) before the closest
    // approach (5117.35 cos 0.25° / 210 = 24.37 s). Then V0 goes up by 5.
    DemonstrationRig rig;
    std::optional<Display> picture;
    typeKeys(rig.platform, "34.5E>>>>>>");
    rig.platform.type(keys::enter).after(40);
    typeKeys(rig.platform, ">");
    rig.platform.then([&] { picture = rig.display; }).type(keys::escape);
    EXPECT_TRUE(rig.drive(ScaleRun(rig.display, rig.context).run()));
    ASSERT_TRUE(picture);
    EXPECT_NE(row(*picture, 3).find(cp866("Vo=210 м/с")), std::string::npos) << row(*picture, 3);
    EXPECT_TRUE(textAt(*picture, 28, 14, cp866("ALFA  = +34.5 grad   Vo=215 м/с"), yellow));
    EXPECT_NE(row(*picture, 30).find(cp866("ПРОМАХ: бомба упала раньше встречи, через 24.2 с")),
              std::string::npos)
        << row(*picture, 30);
}

TEST(DemonstrationWorlds, AProblemOfItsOwnOpensInItsWorld) {
    Problem teachers = lessonProblem;
    teachers.shellSpeed = 250;
    EXPECT_EQ(openingWorld(lessonProblem), DemoWorld::lesson);
    EXPECT_EQ(openingWorld(teachers), DemoWorld::problem);

    DemonstrationRig rig;
    std::string heading;
    rig.platform.then([&] { heading = row(rig.display, 3); });
    rig.platform.type(keys::escape);
    bool lessonWorldRan = false;
    EXPECT_TRUE(rig.drive(runDemonstrationWorlds(rig.display, rig.context, teachers, [&]() -> Task<WorldEnd> {
        lessonWorldRan = true;
        co_return WorldEnd::leave;
    })));
    EXPECT_FALSE(lessonWorldRan);
    EXPECT_NE(heading.find(cp866("Vo=250 м/с")), std::string::npos) << heading;
}

}  // namespace
}  // namespace mishen::test
