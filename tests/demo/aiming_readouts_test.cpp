// Aiming and readouts: the limits of ALFA, the barrel that follows in whole
// degrees, the ALFA line, the automatic aim, the info box and H and L.
#include <gtest/gtest.h>

#include <string>

#include "demo/DemoRig.h"
#include "display/Cp866.h"

namespace mishen::test {
namespace {

// Each test starts from a freshly set up demonstration with the still scene drawn, so pixel checks
// have a known background.
struct Aiming : ::testing::Test {
    DemoRig rig;
    void SetUp() override {
        rig.run.demoShots = 3;  // the shooting phase's ALFA line
        rig.drawScene();
    }
    ::testing::AssertionResult alfaShows(const std::string& text) {
        return textAt(rig.display, 28, 14, "ALFA  = " + text + " grad", 14);
    }
};

// Both steps overshoot on purpose: 89.8 + 0.5 would be 90.3 and -6.8 - 0.5 would be -7.3, and the
// angle must stop at exactly 90 and -7. The second press at each limit changes no angle, yet the
// line has to come back.
TEST_F(Aiming, LimitsHoldAndEachPressStillRewritesTheLine) {
    rig.demo.aimAngle = 89.8f;
    rig.demonstration.raiseAim(0.5f);
    EXPECT_EQ(rig.demo.aimAngle, 90);
    EXPECT_TRUE(alfaShows("+90.0"));
    // The box covers text row 28 (y 432-447) from column 14 on, where the ALFA line stands.
    rig.display.fillBox(104, 432, 255, 447, 4);  // wipe the line: the next press must write it again
    rig.demonstration.raiseAim(0.5f);
    EXPECT_EQ(rig.demo.aimAngle, 90);
    EXPECT_TRUE(alfaShows("+90.0"));

    rig.demo.aimAngle = -6.8f;
    rig.demonstration.lowerAim(0.5f);
    EXPECT_EQ(rig.demo.aimAngle, -7);
    EXPECT_TRUE(alfaShows(" -7.0"));
    rig.display.fillBox(104, 432, 255, 447, 4);
    rig.demonstration.lowerAim(0.5f);
    EXPECT_EQ(rig.demo.aimAngle, -7);
    EXPECT_TRUE(alfaShows(" -7.0"));
    EXPECT_EQ(rig.display.foregroundColour(), 15);
}

TEST_F(Aiming, BarrelMovesOnlyWhenTheWholeDegreeChanges) {
    rig.demo.aimAngle = 10;
    rig.demo.barrelAngle = 10;
    rig.drawScene();
    // A copy of the whole display, kept to compare pixels after the press.
    Display atTen = rig.display;
    rig.demonstration.raiseAim(0.5f);
    EXPECT_TRUE(alfaShows("+10.5"));
    EXPECT_EQ(rig.demo.barrelAngle, 11);  // 10.6 goes to 11
    // The barrel was redrawn: above the text row the gun's pixels changed.
    int changed = 0;
    // The area ends at y 431, just above the ALFA line, so the rewritten text cannot count as a
    // change of the barrel.
    for (int y = 360; y < 432; ++y)
        for (int x = 0; x < 120; ++x) changed += rig.display.pixel(x, y) != atTen.pixel(x, y);
    EXPECT_GT(changed, 20);

    Display atEleven = rig.display;
    // From 10.5 to 11.0 the barrel's whole degree stays 11, so this time not one pixel of the area
    // may differ.
    rig.demonstration.raiseAim(0.5f);
    EXPECT_TRUE(alfaShows("+11.0"));
    EXPECT_EQ(rig.demo.barrelAngle, 11);
    for (int y = 360; y < 432; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(rig.display.pixel(x, y), atEleven.pixel(x, y)) << "at (" << x << ", " << y << ")";
}

TEST_F(Aiming, TheLineShowsTheDemonstrationTextUntilTheThirdAutomaticShot) {
    static const std::string demonstration = cp866("  ДЕМОНСТРАЦИЯ   ");
    // Zero shots and two, the last count that still shows the demonstration text.
    for (int shots : {0, 2}) {
        rig.run.demoShots = shots;
        rig.demonstration.writeAimLine();
        EXPECT_TRUE(textAt(rig.display, 28, 14, demonstration, 14)) << shots << " shots";
    }
    // The shooting-phase texts, written over it.
    rig.run.demoShots = 3;
    // The three angles cover two digits, a negative value between 0 and -1, which must keep its
    // sign, and a single digit, which is padded.
    rig.demo.aimAngle = 34.5f;
    rig.demonstration.writeAimLine();
    EXPECT_TRUE(alfaShows("+34.5"));
    rig.demo.aimAngle = -0.5f;
    rig.demonstration.writeAimLine();
    EXPECT_TRUE(alfaShows(" -0.5"));
    rig.demo.aimAngle = 5;
    rig.demonstration.writeAimLine();
    EXPECT_TRUE(alfaShows(" +5.0"));
}

TEST_F(Aiming, AutomaticAimFollowsTheAirshipAndSettlesJustBelowTheLine) {
    rig.run.demoShots = 0;
    rig.run.airshipX = 476;
    rig.demo.aimAngle = 30;
    rig.demonstration.autoAim();
    EXPECT_NEAR(rig.demo.aimAngle, 30.1f, 1e-4f);
    // At 0.1 a pass the gun needs about 44 passes from 30.1 to the line near 34.42. The remaining
    // passes show that it stays there, at most 0.1 below, instead of climbing on.
    for (int n = 0; n < 100; ++n) rig.demonstration.autoAim();
    const float beta = targetAngle(50, 420, 476, 94);  // about 34.42
    EXPECT_LE(rig.demo.aimAngle, beta);
    EXPECT_GT(rig.demo.aimAngle, beta - 0.1f);
    EXPECT_EQ(rig.demo.barrelAngle, 34);

    // From above it comes down by 0.1 a pass.
    rig.demo.aimAngle = 40;
    rig.demonstration.autoAim();
    EXPECT_NEAR(rig.demo.aimAngle, 39.9f, 1e-4f);
}

// With three shots fired the aim no longer follows the airship. It falls by 0.1 a pass, 11.3,
// 11.2, 11.1, 11.0, and the next pass goes straight to 10. That value is compared exactly, while
// the sums of tenths before it need a tolerance.
TEST_F(Aiming, AfterTheThirdShotTheGunSinksToExactlyTen) {
    rig.run.demoShots = 3;
    rig.demo.aimAngle = 11.3f;
    rig.demonstration.autoAim();
    EXPECT_NEAR(rig.demo.aimAngle, 11.2f, 1e-4f);
    rig.demonstration.autoAim();
    rig.demonstration.autoAim();
    EXPECT_NEAR(rig.demo.aimAngle, 11.0f, 1e-4f);
    rig.demonstration.autoAim();
    EXPECT_EQ(rig.demo.aimAngle, 10.0f);
    EXPECT_EQ(rig.demo.barrelAngle, 10);
    EXPECT_TRUE(alfaShows("+10.0"));
    // A further pass must not move the gun below 10.
    rig.demonstration.autoAim();
    EXPECT_EQ(rig.demo.aimAngle, 10.0f);
}

TEST(InfoBox, FramedBoxWithTitleAndSpeedLabel) {
    DemoRig rig;
    rig.drawScene();
    rig.display.setTextColor(14);  // as the ALFA line leaves it
    rig.demonstration.drawInfoBox();
    const Display& d = rig.display;
    EXPECT_TRUE(textAt(d, 1, 7, cp866("ДЕМОНСТРАЦИЯ"), 14));
    EXPECT_TRUE(textAt(d, 3, 8, cp866("Vo=180 м/с"), 15));
    EXPECT_EQ(d.foregroundColour(), 15);
    // The frame one pixel outside (5,0)-(190,30), in colour 5, inside colour 0.
    EXPECT_TRUE(areaIs(d, 4, 0, 4, 31, 5));
    EXPECT_TRUE(areaIs(d, 191, 0, 191, 31, 5));
    EXPECT_TRUE(areaIs(d, 4, 31, 191, 31, 5));
    // Between the title's text row (y 0-15) and the frame's lower edge the box is empty.
    EXPECT_TRUE(areaIs(d, 5, 16, 190, 30, 0));
    EXPECT_TRUE(pixelIs(d, 192, 20, 11));  // sky beyond the frame
    // The viewport must span the full width again, or later drawing would be confined to the box.
    EXPECT_EQ(d.viewport().x1, 0);
    EXPECT_EQ(d.viewport().x2, 639);

    rig.run.demoShots = 3;
    rig.display.setTextColor(14);
    rig.demonstration.drawInfoBox();
    // The two leading spaces make this title twelve characters long, as long as the one it
    // replaces.
    EXPECT_TRUE(textAt(d, 1, 7, cp866("  КООРДИНАТЫ"), 14));
}

TEST(Coordinates, HeightIsAlways2880AndDistanceFollowsTheAirship) {
    DemoRig rig;
    rig.drawScene();
    rig.display.setTextColor(15);
    struct Case {
        float airshipX;
        const char* distance;
    } cases[] = {{10, "L =   36 m"}, {476, "L = 4230 m"}, {356, "L = 3150 m"}, {236, "L = 2070 m"}};
    // The expected distances follow 9 * (airshipX - 6): 10 gives 36 and 476 gives 4230. All cases
    // write over the same screen, so the padded number also shows that no digit of an earlier case
    // is left.
    for (const Case& c : cases) {
        rig.run.airshipX = c.airshipX;
        rig.demonstration.writeCoordinates();
        EXPECT_TRUE(textAt(rig.display, 2, 2, "H = 2880 m,", 15)) << c.airshipX;
        EXPECT_TRUE(textAt(rig.display, 2, 14, c.distance, 15)) << c.airshipX;
    }
}

}  // namespace
}  // namespace mishen::test
