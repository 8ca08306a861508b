// Whole demonstration runs on the headless platform, driven pass by pass with
// scripted keys: the automatic shots, the shooting phase, the keys, the timed
// full redraw, the loss, and the way back to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "demo/DemoRig.h"
#include "display/Cp866.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

struct AutomaticShot {
    float airshipX = 0;
    float aim = 0;
    bool distanceShown = false;
    int hitStep = -1;
    bool burstDrawn = false;
};

TEST(DemonstrationPhase, ThreeAutomaticShotsHitThenTheShootingPhaseStartsAtTen) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.step());
    // First pass: the left stop, ALFA rising from 30 towards the airship above the gun.
    EXPECT_TRUE(textAt(rig.display, 2, 2, "H = 2880 m,", 15));
    EXPECT_TRUE(textAt(rig.display, 2, 14, "L =   36 m", 15));
    EXPECT_NEAR(rig.demo.aimAngle, 30.1f, 1e-4f);
    EXPECT_TRUE(textAt(rig.display, 28, 14, cp866("  ДЕМОНСТРАЦИЯ   "), 14));
    EXPECT_TRUE(textAt(rig.display, 1, 7, cp866("ДЕМОНСТРАЦИЯ"), 14));

    const char* distances[] = {"L = 4230 m", "L = 3150 m", "L = 2070 m"};
    std::vector<AutomaticShot> shots;
    bool hitPending = false;
    float heldX = -1;
    while (rig.run.runPhase == RunPhase::demonstration) {
        ASSERT_TRUE(rig.step()) << "pass " << rig.demonstration.passes();
        if (rig.run.bomb.step == 1 && rig.run.shell.step == 1) {  // released on this pass
            ASSERT_LT(shots.size(), 3u);
            AutomaticShot shot;
            shot.airshipX = rig.run.airshipX;
            shot.aim = rig.run.shell.angle;
            shot.distanceShown = textAt(rig.display, 2, 14, distances[shots.size()], 15);
            shots.push_back(shot);
            heldX = rig.run.airshipX;
        }
        if (rig.run.bomb.inFlight && heldX >= 0) {
            EXPECT_EQ(rig.run.airshipX, heldX) << "the airship moved while its bomb fell";
        }
        if (hitPending) {
            const int bx = roundHalfEven(rig.run.bomb.x), by = roundHalfEven(rig.run.bomb.y + 4);
            shots.back().burstDrawn = pixelIs(rig.display, bx, by, 12) &&
                                      pixelIs(rig.display, bx + 45, by, 12) &&
                                      pixelIs(rig.display, bx, by - 45, 12);
            EXPECT_FALSE(rig.run.bomb.inFlight);
            EXPECT_FALSE(rig.run.shell.inFlight);
            hitPending = false;
        }
        if (rig.run.bombHit) {
            shots.back().hitStep = rig.run.bomb.lastStep;
            hitPending = true;
        }
        if (!rig.run.bomb.inFlight) heldX = -1;
    }
    ASSERT_EQ(shots.size(), 3u);
    const float stops[] = {476, 356, 236}, aims[] = {34.4f, 42.6f, 54.4f};
    const int hitSteps[] = {118, 98, 81};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i].airshipX, stops[i]) << "shot " << i;
        EXPECT_NEAR(shots[i].aim, aims[i], 0.15f) << "shot " << i;
        EXPECT_TRUE(shots[i].distanceShown) << "shot " << i;
        EXPECT_EQ(shots[i].hitStep, hitSteps[i]) << "shot " << i;
        EXPECT_TRUE(shots[i].burstDrawn) << "shot " << i;
    }
    EXPECT_EQ(rig.run.craterCount, 0);
    EXPECT_EQ(rig.run.demoShots, 3);
    // The pass that brought the travel counter back to 0 drew the airship half a pixel short of the stop.
    EXPECT_EQ(rig.run.airshipTravel, 0);
    EXPECT_EQ(rig.run.airshipX, 10.5f);
    EXPECT_EQ(rig.demo.aimAngle, 10.0f);
    EXPECT_TRUE(textAt(rig.display, 28, 14, "ALFA  = +10.0 grad", 14));
    // The third burst's full redraw has changed the box title.
    EXPECT_TRUE(textAt(rig.display, 1, 7, cp866("  КООРДИНАТЫ"), 14));
    EXPECT_TRUE(rig.run.fireLocked);
}

TEST(ShootingPhase, AirshipHoldsAtTheLeftStopThenStaysAtTheRightStopAndFiringUnlocks) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.runPhase == RunPhase::shooting; }));
    long holdPasses = 0;
    while (rig.run.airshipTravel <= 0) {
        ASSERT_TRUE(rig.step());
        EXPECT_EQ(rig.run.airshipX, 10);
        ++holdPasses;
    }
    EXPECT_EQ(holdPasses, 11);
    ASSERT_TRUE(rig.stepUntil([&] { return !rig.run.fireLocked; }));
    EXPECT_EQ(rig.run.airshipX, 476);
    EXPECT_TRUE(textAt(rig.display, 2, 14, "L = 4230 m", 15));
    for (int n = 0; n < 300; ++n) {
        ASSERT_TRUE(rig.step());
        ASSERT_EQ(rig.run.airshipX, 476);
        ASSERT_FALSE(rig.run.bomb.inFlight) << "no automatic shot in the shooting phase";
    }
    EXPECT_EQ(rig.run.demoShots, 3);
}

TEST(ShootingPhase, FortyNinePressesOfUpFromTenGive34Point5WhichHits) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_EQ(rig.demo.aimAngle, 10.0f);
    ASSERT_TRUE(rig.pressTimes(keys::up, 49));
    EXPECT_EQ(rig.demo.aimAngle, 34.5f);
    EXPECT_EQ(rig.demo.barrelAngle, 35);  // 34.6 to the nearest degree
    EXPECT_TRUE(textAt(rig.display, 28, 14, "ALFA  = +34.5 grad", 14));

    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_EQ(rig.run.bomb.step, 1);
    EXPECT_EQ(rig.run.shell.step, 1);
    EXPECT_EQ(rig.run.shell.angle, 34.5f);
    EXPECT_EQ(rig.run.bomb.x, 520);
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.bombHit; }, 200));
    EXPECT_GT(rig.run.bomb.lastStep, 110);
    EXPECT_LT(rig.run.bomb.lastStep, 125);
    ASSERT_TRUE(rig.step());
    EXPECT_FALSE(rig.run.bomb.inFlight);
    EXPECT_FALSE(rig.run.shell.inFlight);
    EXPECT_EQ(rig.run.craterCount, 0);
    EXPECT_EQ(rig.run.redrawTimer, 2);
}

TEST(ShootingPhase, KeysReadByTheOuterLoopAtTheLeftStopAreLostButEscEndsTheRun) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.runPhase == RunPhase::shooting; }));
    // Two keys: the pass reads the first, the outer loop's poll the second.
    rig.platform.type("x").type(keys::up);
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.demo.aimAngle, 10.0f);
    rig.platform.type("x").type(keys::escape);
    EXPECT_FALSE(rig.step());
}

// What a run looks like after a number of passes, for comparing two runs.
struct Snapshot {
    Display display;
    DemoState demo;
    RunState run;
};

Snapshot runWithKeys(long passes, const std::vector<std::pair<long, std::string>>& keysAt) {
    DemoRunRig rig;
    for (long n = 1; n <= passes; ++n) {
        for (const auto& [at, key] : keysAt)
            if (at == n) rig.platform.type(key);
        EXPECT_TRUE(rig.step());
    }
    return Snapshot{rig.display, rig.demo, rig.run};
}

TEST(DemonstrationPhase, EnterUpAndDownDoNothing) {
    const long passes = 1100;  // past the first automatic shot (its flight from pass 943)
    const Snapshot quiet = runWithKeys(passes, {});
    const Snapshot pressed = runWithKeys(passes, {{100, keys::enter},
                                                  {101, keys::up},
                                                  {102, keys::down},
                                                  {950, keys::enter},
                                                  {951, keys::up},
                                                  {952, keys::down},
                                                  {1060, keys::enter}});
    EXPECT_TRUE(sameRaster(quiet.display, pressed.display));
    EXPECT_EQ(quiet.demo.aimAngle, pressed.demo.aimAngle);
    EXPECT_EQ(quiet.run.demoShots, pressed.run.demoShots);
    EXPECT_EQ(quiet.run.shell.lastStep, pressed.run.shell.lastStep);
    EXPECT_EQ(quiet.run.airshipX, pressed.run.airshipX);
    EXPECT_EQ(pressed.run.demoShots, 1);
}

TEST(ShootingPhase, EnterFiresOnlyWhatIsNotAlreadyFlying) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_TRUE(rig.pressTimes(keys::up, 70));
    ASSERT_EQ(rig.demo.aimAngle, 45.0f);
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_EQ(rig.run.bomb.step, 1);
    ASSERT_EQ(rig.run.shell.step, 1);
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(rig.step());

    // Both flying: Enter fires nothing, both flights go on.
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_EQ(rig.run.bomb.step, 7);
    EXPECT_EQ(rig.run.shell.step, 7);

    // The bomb lands first at 45 degrees; Enter then releases a new bomb only.
    ASSERT_TRUE(rig.stepUntil([&] { return !rig.run.bomb.inFlight; }, 200));
    ASSERT_TRUE(rig.run.shell.inFlight);
    const int shellStep = rig.run.shell.step;
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_TRUE(rig.run.bomb.inFlight);
    EXPECT_EQ(rig.run.bomb.step, 1);
    EXPECT_EQ(rig.run.shell.step, shellStep + 1);

    // The shell leaves on the right while the new bomb falls; Enter fires a new
    // shell at the same bomb.
    ASSERT_TRUE(rig.stepUntil([&] { return !rig.run.shell.inFlight; }, 200));
    ASSERT_TRUE(rig.run.bomb.inFlight);
    const int bombStep = rig.run.bomb.step;
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_TRUE(rig.run.shell.inFlight);
    EXPECT_EQ(rig.run.shell.step, 1);
    EXPECT_EQ(rig.run.shell.angle, 45.0f);
    EXPECT_EQ(rig.run.bomb.step, bombStep + 1);
    EXPECT_EQ(rig.run.bomb.x, 520);
}

TEST(DemonstrationPhase, EscDuringTheOneSecondWaitEndsItAndTheRun) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.airshipX == 476 && rig.run.pauseTicks == 10; }));
    ASSERT_EQ(rig.run.demoShots, 0);
    const double start = rig.platform.lessonNow();
    rig.platform.after(0.25).type(keys::escape);
    EXPECT_FALSE(rig.step());
    const double waited = rig.platform.lessonNow() - start;
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 0.5);
    EXPECT_EQ(rig.run.demoShots, 1);  // the shot was set off, but the run ended before its first step
    EXPECT_EQ(rig.run.bomb.step, 0);
    EXPECT_EQ(rig.run.shell.step, 0);
}

TEST(DemonstrationPhase, EachAutomaticShotWaitsOneSecond) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.airshipX == 476 && rig.run.pauseTicks == 10; }));
    const double start = rig.platform.lessonNow();
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.run.bomb.step, 1);
    EXPECT_NEAR(rig.platform.lessonNow() - start, 1.0, 1.0 / 60 + 1e-9);
}

TEST(ShootingPhase, FullRedraw99PassesAfterACraterLeavesCratersAndBlackTrails) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_TRUE(rig.press(keys::enter));  // ALFA 10: the shell lands near x 480, the bomb at 520
    ASSERT_TRUE(rig.stepUntil([&] { return !rig.run.bomb.inFlight; }, 200));
    ASSERT_EQ(rig.run.craterCount, 2);
    ASSERT_EQ(rig.run.redrawTimer, 2);
    const int shellLast = rig.run.shell.lastStep, bombLast = rig.run.bomb.lastStep;
    EXPECT_EQ(bombLast, 169);
    for (int n = 1; n <= 98; ++n) ASSERT_TRUE(rig.step());
    EXPECT_GT(countColour(rig.display, 0, 0, 639, 479, 12), 1000) << "the rays are still there";
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.run.redrawTimer, 0);
    const Display& d = rig.display;
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 12), 0);
    // The crater ellipses in colour 1.
    EXPECT_TRUE(areaIs(d, 520 - 78, 449, 520 + 78, 451, 1));
    EXPECT_TRUE(areaIs(d, 520 - 35, 450 - 27, 520 + 35, 450 + 27, 1));
    EXPECT_FALSE(pixelIs(d, 520, 450 - 31, 1));
    const float shellCraterX = rig.run.craterTable[0].x;
    EXPECT_NEAR(shellCraterX, 480, 1.5);
    EXPECT_EQ(rig.run.craterTable[0].size, 8);
    // The trails in colour 1: the bomb's straight down from 94 (below the
    // airship image), the shell's along its path from the barrel on.
    for (int n = 40; n <= 169; ++n) {
        const float t = float(n) / 20.0f;
        EXPECT_TRUE(pixelIs(d, 520, roundHalfEven(94 + 4.905f * t * t), 1)) << "bomb step " << n;
    }
    for (int n = 9; n <= 91; ++n) {
        const float t = float(n) / 20.0f;
        const int x = roundHalfEven(50 + 95 * std::cos(10 * 0.0174532942f) * t);
        const int y = roundHalfEven(420 - 95 * std::sin(10 * 0.0174532942f) * t + 4.905f * t * t);
        if (y >= 432 && x >= 104 && x < 256) continue;  // under the ALFA line
        EXPECT_TRUE(pixelIs(d, x, y, 1)) << "shell step " << n;
    }
    EXPECT_EQ(shellLast, 91);
    // The palette of the run: colour 1 shows black, colour 0 bright blue.
    EXPECT_EQ(d.palette()[1], (Rgb6{0, 0, 0}));
    EXPECT_EQ(d.palette()[0], (Rgb6{0, 0, 63}));
}

// Re-arms itself once a pass until the run waits after its loss.
void probeLoss(DemoRunRig& rig, const std::function<void()>& atLoss) {
    rig.platform.after(0.001).then([&rig, atLoss] {
        if (rig.run.craterCount >= 22)
            atLoss();
        else
            probeLoss(rig, atLoss);
    });
}

TEST(Loss, TheTwentySecondCraterShowsTheMessageRemovesWhatFliesAndOnlyEscLeaves) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    for (int k = 0; k < 20; ++k) rig.demonstration.recordCrater(float(100 + 20 * k), 8);
    ASSERT_TRUE(rig.pressTimes(keys::down, 34));
    ASSERT_EQ(rig.demo.aimAngle, -7.0f);
    // The first shell makes crater 21 on its step 29; the second, fired at the
    // same bomb, crater 22 on its step 29 while the bomb is still high in the sky.
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_TRUE(rig.stepUntil([&] { return !rig.run.shell.inFlight; }, 40));
    ASSERT_EQ(rig.run.craterCount, 21);
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.shell.step == 29; }, 40));
    ASSERT_TRUE(rig.run.bomb.inFlight);
    const int bx = roundHalfEven(rig.run.bomb.x), by = roundHalfEven(rig.run.bomb.prevY);
    ASSERT_LT(by + 15, 300);
    ASSERT_GT(by - 9, 100);
    // Over the sky the bomb shows as colours 12 and 3 (grey and dark grey xor sky).
    ASSERT_GT(countColour(rig.display, bx - 5, by - 9, bx + 5, by + 15, 12), 20);

    bool sawLoss = false, stillWaiting = false;
    Display atLoss;
    probeLoss(rig, [&] {
        sawLoss = true;
        const Display& d = rig.display;
        EXPECT_TRUE(textAt(d, 10, 35, cp866("ВЫ ПРОИГРАЛИ !"), 12));
        EXPECT_EQ(d.foregroundColour(), 15);
        EXPECT_EQ(rig.run.craterCount, 22);
        EXPECT_FALSE(rig.run.bomb.inFlight);
        EXPECT_FALSE(rig.run.shell.inFlight);
        EXPECT_EQ(countColour(d, bx - 5, by - 9, bx + 5, by + 15, 12), 0) << "the bomb is still shown";
        EXPECT_EQ(countColour(d, bx - 5, by - 9, bx + 5, by + 15, 3), 0) << "the bomb is still shown";
        atLoss = d;
        rig.platform.type(keys::enter).type(keys::up).type(keys::down).type("a").then([&] {
            stillWaiting = true;
            EXPECT_TRUE(sameRaster(rig.display, atLoss));
            rig.platform.type(keys::escape);
        });
    });
    EXPECT_FALSE(rig.step());
    EXPECT_TRUE(sawLoss);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(rig.demonstration.lost());
    EXPECT_TRUE(rig.platform.scriptDone());
}

TEST(MenuEntry, RunsWithBlueAndBlackAndGivesTheDefaultPaletteBackOnEsc) {
    DemonstrationRig rig;
    bool checked = false;
    rig.platform.after(5)
        .then([&] {
            const Display& d = rig.display;
            EXPECT_EQ(d.palette()[0], (Rgb6{0, 0, 63}));
            EXPECT_EQ(d.palette()[1], (Rgb6{0, 0, 0}));
            for (int i = 2; i < 16; ++i)
                EXPECT_EQ(d.palette()[std::size_t(i)], defaultPalette()[std::size_t(i)]);
            // About 300 passes in: the airship on its way right, the gun aimed at it.
            EXPECT_TRUE(textAt(d, 1, 7, cp866("ДЕМОНСТРАЦИЯ"), 14));
            EXPECT_TRUE(textAt(d, 2, 2, "H = 2880 m,", 15));
            EXPECT_TRUE(textAt(d, 3, 8, cp866("Vo=180 м/с"), 15));
            EXPECT_GT(rig.demo.aimAngle, 60);
            checked = true;
        })
        .type(keys::escape);
    EXPECT_TRUE(rig.drive(rig.demonstration.run()));
    EXPECT_TRUE(checked);
    EXPECT_EQ(rig.display.palette(), defaultPalette());
    EXPECT_TRUE(rig.display.graphicsActive());
    // The last picture stays until the menu clears it.
    EXPECT_TRUE(textAt(rig.display, 2, 2, "H = 2880 m,", 15));
}

TEST(MenuEntry, ANewRunStartsWithNothingInFlightAndNoCraters) {
    DemonstrationRig rig;
    // Leave the first run with the first automatic shot in the air.
    rig.platform.after(17.5).type(keys::escape);
    ASSERT_TRUE(rig.drive(rig.demonstration.run()));
    ASSERT_TRUE(rig.run.shell.inFlight);
    ASSERT_GT(rig.run.bomb.step, 0);
    rig.run.craterCount = 5;

    rig.demonstration.setUp();
    rig.demonstration.startRun();
    ASSERT_EQ(rig.drive(rig.demonstration.step()), true);
    EXPECT_EQ(rig.run.craterCount, 0);
    EXPECT_FALSE(rig.run.shell.inFlight);
    EXPECT_EQ(rig.run.bomb.step, 0);
    EXPECT_FALSE(rig.run.bomb.inFlight);
    EXPECT_EQ(rig.run.demoShots, 0);
    EXPECT_TRUE(rig.run.fireLocked);
    EXPECT_EQ(rig.demo.aimAngle, 30.1f);
    EXPECT_EQ(rig.display.palette()[0], (Rgb6{0, 0, 63}));
}

// The lesson's world prints nothing for a hit or a crater, so the run tells
// the platform: once, on the pass that draws the event, never on later passes.
TEST(Announcements, TheFirstAutomaticHitIsAnnouncedOnceOnThePassThatDrawsItsBurst) {
    DemoRunRig rig;
    const std::vector<std::string>& said = rig.platform.announcements();
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.bombHit; }));
    EXPECT_TRUE(said.empty()) << said.front();
    ASSERT_TRUE(rig.step());  // draws the air burst
    EXPECT_EQ(said, std::vector<std::string>{"Попадание"});
    // Through the burst's full redraw: nothing more.
    for (int n = 0; n < 120; ++n) ASSERT_TRUE(rig.step());
    EXPECT_EQ(said, std::vector<std::string>{"Попадание"});
}

TEST(Announcements, EachLandingAnnouncesItsCraterOnceWithTheCountOutOf22) {
    DemoRunRig rig;
    const std::vector<std::string>& said = rig.platform.announcements();
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_EQ(said, std::vector<std::string>(3, "Попадание"));  // the three automatic shots
    // ALFA 10: the shell lands first, then the bomb.
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.craterCount == 1; }, 200));
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said.back(), "Воронка: 1 из 22");
    ASSERT_TRUE(rig.stepUntil([&] { return rig.run.craterCount == 2; }, 200));
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said.back(), "Воронка: 2 из 22");
    for (int n = 0; n < 120; ++n) ASSERT_TRUE(rig.step());
    EXPECT_EQ(said.size(), 5u) << said.back();
}

}  // namespace
}  // namespace mishen::test
