// The demonstration's menu entry with its two worlds: F3 goes from the
// lesson's world to the problem's and back, Esc leaves for the menu.
#include <gtest/gtest.h>

#include <string>

#include "demo/DemoRig.h"
#include "demo/Demonstration.h"
#include "display/Cp866.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

std::string row(const Display& display, int r) { return std::string(display.printedText(r)); }

TEST(DemonstrationWorlds, F3SwitchesToTheProblemsWorldAndBackUntilEsc) {
    DemonstrationRig rig;
    std::string first, second, third;
    const auto heading = [&] { return row(rig.display, 1).substr(0, 24); };
    rig.platform.then([&] { first = heading(); });
    rig.platform.type(keys::f3).then([&] { second = heading(); });
    rig.platform.type(keys::f3).then([&] { third = heading(); });
    rig.platform.type(keys::escape);
    EXPECT_TRUE(rig.drive(rig.demonstration.run()));
    EXPECT_NE(first.find(cp866("ДЕМОНСТРАЦИЯ")), std::string::npos) << first;
    EXPECT_NE(second.find(cp866("В МАСШТАБЕ ЗАДАЧИ")), std::string::npos) << second;
    EXPECT_NE(third.find(cp866("ДЕМОНСТРАЦИЯ")), std::string::npos) << third;
    EXPECT_TRUE(rig.platform.scriptDone());
    EXPECT_EQ(rig.display.palette(), defaultPalette());  // handed back to the menu
}

}  // namespace
}  // namespace mishen::test
