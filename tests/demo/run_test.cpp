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
#include "display/Keyboard.h"

namespace mishen::test {
namespace {

struct AutomaticShot {
    float airshipX = 0;
    float aim = 0;
    bool distanceShown = false;
    float hitStep = -1;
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
    while (rig.state().runPhase == 1) {
        ASSERT_TRUE(rig.step()) << "pass " << rig.run->passes();
        if (rig.demo.bombStep == 1 && rig.demo.shellStep == 1) {  // released on this pass
            ASSERT_LT(shots.size(), 3u);
            AutomaticShot shot;
            shot.airshipX = rig.state().airshipX;
            shot.aim = rig.demo.shellAngle;
            shot.distanceShown = textAt(rig.display, 2, 14, distances[shots.size()], 15);
            shots.push_back(shot);
            heldX = rig.state().airshipX;
        }
        if (rig.state().bombFalling == 1 && heldX >= 0) {
            EXPECT_EQ(rig.state().airshipX, heldX) << "the airship moved while its bomb fell";
        }
        if (hitPending) {
            const int bx = roundHalfEven(rig.demo.bombX), by = roundHalfEven(rig.demo.bombY + 4);
            shots.back().burstDrawn = pixelIs(rig.display, bx, by, 12) &&
                                      pixelIs(rig.display, bx + 45, by, 12) &&
                                      pixelIs(rig.display, bx, by - 45, 12);
            EXPECT_EQ(rig.state().bombFalling, 0);
            EXPECT_EQ(rig.demo.shellInFlight, 0);
            hitPending = false;
        }
        if (rig.demo.bombHit == 1) {
            shots.back().hitStep = rig.demo.bombLastStep;
            hitPending = true;
        }
        if (rig.state().bombFalling == 0) heldX = -1;
    }
    ASSERT_EQ(shots.size(), 3u);
    const float stops[] = {476, 356, 236}, aims[] = {34.4f, 42.6f, 54.4f}, hitSteps[] = {118, 98, 81};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i].airshipX, stops[i]) << "shot " << i;
        EXPECT_NEAR(shots[i].aim, aims[i], 0.15f) << "shot " << i;
        EXPECT_TRUE(shots[i].distanceShown) << "shot " << i;
        EXPECT_EQ(shots[i].hitStep, hitSteps[i]) << "shot " << i;
        EXPECT_TRUE(shots[i].burstDrawn) << "shot " << i;
    }
    EXPECT_EQ(rig.demo.craterCount, 0);
    EXPECT_EQ(rig.demo.demoShots, 3);
    // The pass that brought the travel counter back to 0 drew the airship half a pixel short of the stop.
    EXPECT_EQ(rig.state().airshipTravel, 0);
    EXPECT_EQ(rig.state().airshipX, 10.5f);
    EXPECT_EQ(rig.demo.aimAngle, 10.0f);
    EXPECT_TRUE(textAt(rig.display, 28, 14, "ALFA  = +10.0 grad", 14));
    // The third burst's full redraw has changed the box title.
    EXPECT_TRUE(textAt(rig.display, 1, 7, cp866("  КООРДИНАТЫ"), 14));
    EXPECT_EQ(rig.demo.fireLocked, 1);
}

TEST(ShootingPhase, AirshipHoldsAtTheLeftStopThenStaysAtTheRightStopAndFiringUnlocks) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().runPhase == 2; }));
    long holdPasses = 0;
    while (rig.state().airshipTravel <= 0) {
        ASSERT_TRUE(rig.step());
        EXPECT_EQ(rig.state().airshipX, 10);
        ++holdPasses;
    }
    EXPECT_EQ(holdPasses, 11);
    ASSERT_TRUE(rig.stepUntil([&] { return rig.demo.fireLocked == 0; }));
    EXPECT_EQ(rig.state().airshipX, 476);
    EXPECT_TRUE(textAt(rig.display, 2, 14, "L = 4230 m", 15));
    for (int n = 0; n < 300; ++n) {
        ASSERT_TRUE(rig.step());
        ASSERT_EQ(rig.state().airshipX, 476);
        ASSERT_EQ(rig.state().bombFalling, 0) << "no automatic shot in the shooting phase";
    }
    EXPECT_EQ(rig.demo.demoShots, 3);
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
    EXPECT_EQ(rig.demo.bombStep, 1);
    EXPECT_EQ(rig.demo.shellStep, 1);
    EXPECT_EQ(rig.demo.shellAngle, 34.5f);
    EXPECT_EQ(rig.demo.bombX, 520);
    ASSERT_TRUE(rig.stepUntil([&] { return rig.demo.bombHit == 1; }, 200));
    EXPECT_GT(rig.demo.bombLastStep, 110);
    EXPECT_LT(rig.demo.bombLastStep, 125);
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.state().bombFalling, 0);
    EXPECT_EQ(rig.demo.shellInFlight, 0);
    EXPECT_EQ(rig.demo.craterCount, 0);
    EXPECT_EQ(rig.demo.redrawTimer, 2);
}

TEST(ShootingPhase, KeysReadByTheOuterLoopAtTheLeftStopAreLostButEscEndsTheRun) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().runPhase == 2; }));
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
    return Snapshot{rig.display, rig.demo, rig.state()};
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
    EXPECT_EQ(quiet.demo.demoShots, pressed.demo.demoShots);
    EXPECT_EQ(quiet.demo.shellLastStep, pressed.demo.shellLastStep);
    EXPECT_EQ(quiet.run.airshipX, pressed.run.airshipX);
    EXPECT_EQ(pressed.demo.demoShots, 1);
}

TEST(ShootingPhase, EnterFiresOnlyWhatIsNotAlreadyFlying) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_TRUE(rig.pressTimes(keys::up, 70));
    ASSERT_EQ(rig.demo.aimAngle, 45.0f);
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_EQ(rig.demo.bombStep, 1);
    ASSERT_EQ(rig.demo.shellStep, 1);
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(rig.step());

    // Both flying: Enter fires nothing, both flights go on.
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_EQ(rig.demo.bombStep, 7);
    EXPECT_EQ(rig.demo.shellStep, 7);

    // The bomb lands first at 45 degrees; Enter then releases a new bomb only.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().bombFalling == 0; }, 200));
    ASSERT_EQ(rig.demo.shellInFlight, 1);
    const float shellStep = rig.demo.shellStep;
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_EQ(rig.state().bombFalling, 1);
    EXPECT_EQ(rig.demo.bombStep, 1);
    EXPECT_EQ(rig.demo.shellStep, shellStep + 1);

    // The shell leaves on the right while the new bomb falls; Enter fires a new
    // shell at the same bomb.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.demo.shellInFlight == 0; }, 200));
    ASSERT_EQ(rig.state().bombFalling, 1);
    const float bombStep = rig.demo.bombStep;
    ASSERT_TRUE(rig.press(keys::enter));
    EXPECT_EQ(rig.demo.shellInFlight, 1);
    EXPECT_EQ(rig.demo.shellStep, 1);
    EXPECT_EQ(rig.demo.shellAngle, 45.0f);
    EXPECT_EQ(rig.demo.bombStep, bombStep + 1);
    EXPECT_EQ(rig.demo.bombX, 520);
}

TEST(DemonstrationPhase, EscDuringTheOneSecondWaitEndsItAndTheRun) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().airshipX == 476 && rig.demo.pauseTicks == 10; }));
    ASSERT_EQ(rig.demo.demoShots, 0);
    const double start = rig.platform.now();
    rig.platform.after(0.25).type(keys::escape);
    EXPECT_FALSE(rig.step());
    const double waited = rig.platform.now() - start;
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 0.5);
    EXPECT_EQ(rig.demo.demoShots, 1);  // the shot was set off, but the run ended before its first step
    EXPECT_EQ(rig.demo.bombStep, 0);
    EXPECT_EQ(rig.demo.shellStep, 0);
}

TEST(DemonstrationPhase, EachAutomaticShotWaitsOneSecond) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().airshipX == 476 && rig.demo.pauseTicks == 10; }));
    const double start = rig.platform.now();
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.demo.bombStep, 1);
    EXPECT_NEAR(rig.platform.now() - start, 1.0, 1.0 / 60 + 1e-9);
}

TEST(ShootingPhase, FullRedraw99PassesAfterACraterLeavesCratersAndBlackTrails) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    ASSERT_TRUE(rig.press(keys::enter));  // ALFA 10: the shell lands near x 480, the bomb at 520
    ASSERT_TRUE(rig.stepUntil([&] { return rig.state().bombFalling == 0; }, 200));
    ASSERT_EQ(rig.demo.craterCount, 2);
    ASSERT_EQ(rig.demo.redrawTimer, 2);
    const float shellLast = rig.demo.shellLastStep, bombLast = rig.demo.bombLastStep;
    EXPECT_EQ(bombLast, 169);
    for (int n = 1; n <= 98; ++n) ASSERT_TRUE(rig.step());
    EXPECT_GT(countColour(rig.display, 0, 0, 639, 479, 12), 1000) << "the rays are still there";
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.demo.redrawTimer, 0);
    const Display& d = rig.display;
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 12), 0);
    // The crater ellipses in colour 1.
    EXPECT_TRUE(areaIs(d, 520 - 78, 449, 520 + 78, 451, 1));
    EXPECT_TRUE(areaIs(d, 520 - 35, 450 - 27, 520 + 35, 450 + 27, 1));
    EXPECT_FALSE(pixelIs(d, 520, 450 - 31, 1));
    const float shellCraterX = rig.demo.craterTable[0][0];
    EXPECT_NEAR(shellCraterX, 480, 1.5);
    EXPECT_EQ(rig.demo.craterTable[0][1], 8);
    // The trails in colour 1: the bomb's straight down from 94 (below the
    // airship image), the shell's along its path from the barrel on.
    for (int n = 40; n <= 169; ++n) {
        const float t = static_cast<float>(n) / 20.0f;
        EXPECT_TRUE(pixelIs(d, 520, roundHalfEven(94 + 4.905f * t * t), 1)) << "bomb step " << n;
    }
    for (int n = 9; n <= 91; ++n) {
        const float t = static_cast<float>(n) / 20.0f;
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
        if (rig.demo.craterCount >= 22)
            atLoss();
        else
            probeLoss(rig, atLoss);
    });
}

TEST(Loss, TheTwentySecondCraterShowsTheMessageRemovesWhatFliesAndOnlyEscLeaves) {
    DemoRunRig rig;
    ASSERT_TRUE(rig.reachShooting());
    for (int k = 0; k < 20; ++k) recordCrater(rig.demo, static_cast<float>(100 + 20 * k), 8);
    ASSERT_TRUE(rig.pressTimes(keys::down, 34));
    ASSERT_EQ(rig.demo.aimAngle, -7.0f);
    // The first shell makes crater 21 on its step 29; the second, fired at the
    // same bomb, crater 22 on its step 29 while the bomb is still high in the sky.
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_TRUE(rig.stepUntil([&] { return rig.demo.shellInFlight == 0; }, 40));
    ASSERT_EQ(rig.demo.craterCount, 21);
    ASSERT_TRUE(rig.press(keys::enter));
    ASSERT_TRUE(rig.stepUntil([&] { return rig.demo.shellStep == 29; }, 40));
    ASSERT_EQ(rig.state().bombFalling, 1);
    const int bx = roundHalfEven(rig.demo.bombX), by = roundHalfEven(rig.demo.bombPrevY);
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
        EXPECT_EQ(rig.demo.craterCount, 22);
        EXPECT_EQ(rig.state().bombFalling, 0);
        EXPECT_EQ(rig.demo.shellInFlight, 0);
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
    EXPECT_TRUE(rig.run->lost());
    EXPECT_TRUE(rig.platform.scriptDone());
}

TEST(MenuEntry, RunsWithBlueAndBlackAndGivesTheDefaultPaletteBackOnEsc) {
    Rig rig;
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
    runDemonstration(rig.display, rig.keyboard, rig.demo);
    EXPECT_TRUE(checked);
    EXPECT_EQ(rig.display.palette(), defaultPalette());
    EXPECT_TRUE(rig.display.graphicsActive());
    // The last picture stays until the menu clears it.
    EXPECT_TRUE(textAt(rig.display, 2, 2, "H = 2880 m,", 15));
}

TEST(MenuEntry, ANewRunStartsWithNothingInFlightAndNoCraters) {
    Rig rig;
    // Leave the first run with the first automatic shot in the air.
    rig.platform.after(17.5).type(keys::escape);
    runDemonstration(rig.display, rig.keyboard, rig.demo);
    ASSERT_EQ(rig.demo.shellInFlight, 1);
    ASSERT_GT(rig.demo.bombStep, 0);
    rig.demo.craterCount = 5;

    DemoImages images;
    setUpDemonstration(rig.display, rig.demo, images);
    DemoRun run(rig.display, rig.keyboard, rig.demo, images);
    ASSERT_TRUE(run.step());
    EXPECT_EQ(rig.demo.craterCount, 0);
    EXPECT_EQ(rig.demo.shellInFlight, 0);
    EXPECT_EQ(rig.demo.bombStep, 0);
    EXPECT_EQ(run.run().bombFalling, 0);
    EXPECT_EQ(rig.demo.demoShots, 0);
    EXPECT_EQ(rig.demo.fireLocked, 1);
    EXPECT_EQ(rig.demo.aimAngle, 30.1f);
    EXPECT_EQ(rig.display.palette()[0], (Rgb6{0, 0, 63}));
}

}  // namespace
}  // namespace mishen::test
