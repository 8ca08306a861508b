// The Enter wait that ends each problem screen: every other key is read and
// dropped without changing the picture, and an Enter typed while the screen is
// still being drawn ends the wait at its first poll.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

struct ScreenCase {
    const char* name;
    ScreenFunction screen;
};

const ScreenCase problemScreens[] = {
    {"full statement", showFullStatement},
    {"short statement", showShortStatement},
    {"solution", showSolution},
};

TEST(ProblemScreens, OtherKeysChangeNothingAndAreEachConsumed) {
    const std::string otherKeys[] = {
        "a",
        "Z",
        " ",
        "\x1b",
        keys::up,
        keys::down,
        std::string("\0;", 2) /* F1 */,
        std::string("\0K", 2) /* left */,
        std::string("\0M", 2) /* right */,
    };
    for (const auto& s : problemScreens) {
        ScreenRig reference;
        runToEnter(reference, s.screen);

        ScreenRig rig;
        int looked = 0;
        for (const auto& key : otherKeys)
            rig.platform.type(key).then([&] {
                ++looked;
                EXPECT_TRUE(rig.context.keys().empty()) << s.name;
                EXPECT_TRUE(sameRaster(reference.display, rig.display)) << s.name;
            });
        rig.platform.type(keys::enter);
        EXPECT_TRUE(rig.drive(s.screen(rig.display, rig.context))) << s.name;
        EXPECT_EQ(looked, int(std::size(otherKeys))) << s.name;
        EXPECT_TRUE(rig.platform.scriptDone()) << s.name;
        EXPECT_TRUE(sameRaster(reference.display, rig.display)) << s.name;
    }
}

TEST(ProblemScreens, EnterTypedWhileDrawingEndsTheWaitAtTheFirstPoll) {
    for (const auto& s : problemScreens) {
        ScreenRig reference;
        runToEnter(reference, s.screen);

        ScreenRig rig;
        bool lookedAgain = false;
        rig.platform.type(keys::enter).then([&] { lookedAgain = true; });
        EXPECT_TRUE(rig.drive(s.screen(rig.display, rig.context))) << s.name;
        EXPECT_FALSE(lookedAgain) << s.name << " waited again after the Enter";
        // It returned with its picture complete.
        EXPECT_TRUE(sameRaster(reference.display, rig.display)) << s.name;
    }
}

TEST(ProblemScreens, StartFromAClearedScreen) {
    // Whatever the previous screen left, nothing of it shows through.
    for (const auto& s : problemScreens) {
        ScreenRig reference;
        runToEnter(reference, s.screen);

        ScreenRig rig;
        rig.display.fillBox(0, 0, 639, 479, 9);
        rig.display.setPixel(10, 10, 12);
        runToEnter(rig, s.screen);
        EXPECT_TRUE(sameRaster(reference.display, rig.display)) << s.name;
    }
}

}  // namespace
}  // namespace mishen::test
