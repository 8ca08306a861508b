// The flights of bomb and shell step by step: where they land and the craters
// their landings record, which angles hit the bomb released at the right stop,
// how they are drawn and erased, the muzzle flash, and the restorers of the
// full redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "demo/DemoRig.h"

namespace mishen::test {
namespace {

// What became of a shot fired with the bomb's release.
struct Shot {
    enum Outcome { hit, shellLeft, shellLanded, bombLanded, none } outcome = none;
    float step = -1;    // bomb and shell step of the hit, or the step that ended the flight
    float shellX = 0;   // shell position when the flight ended
    float craterX = 0;  // x of the first crater
    float craterSize = 0;
    float passingGap = 0;  // shell y - bomb y when the shell's centre passed the bomb's x
    bool passedBomb = false;
};

// The airship at the right stop; bomb and shell leave on the same pass. The
// steps of a pass that concern the flights, in their order: bomb step, shell
// step, burst, hit test.
Shot fireFromRightStop(DemoRig& rig, float angle) {
    RunState run;
    run.airshipX = 476;
    rig.demo.aimAngle = angle;
    rig.demo.stepsPerSecond = 20;
    run.bombFalling = 1;
    rig.demo.shellInFlight = 1;
    Shot shot;
    for (int pass = 0; pass < 400 && shot.outcome == Shot::none; ++pass) {
        const float craters = rig.demo.craterCount;
        const float shellStep = rig.demo.shellStep;
        const float bombStep = rig.demo.bombStep;
        if (run.bombFalling == 1) bombFallStep(rig.display, rig.demo, run, rig.images);
        if (rig.demo.shellInFlight == 1) shellFlightStep(rig.display, rig.demo, run, rig.images);
        if (!shot.passedBomb && rig.demo.shellX + 3 >= rig.demo.bombX) {
            shot.passedBomb = true;
            shot.passingGap = rig.demo.shellY - rig.demo.bombY;
        }
        if (rig.demo.craterCount > craters) {
            shot.craterX = rig.demo.craterTable[std::size_t(craters)][0];
            shot.craterSize = rig.demo.craterTable[std::size_t(craters)][1];
            shot.outcome = shot.craterSize == 16 ? Shot::bombLanded : Shot::shellLanded;
            shot.step = shot.outcome == Shot::bombLanded ? bombStep : shellStep;
            shot.shellX = rig.demo.shellX;
        } else if (rig.demo.shellInFlight == 0) {
            shot.outcome = Shot::shellLeft;
            shot.step = shellStep;
            shot.shellX = rig.demo.shellX;
        } else if (run.bombFalling == 1 && hitTest(rig.demo)) {
            shot.outcome = Shot::hit;
            shot.step = rig.demo.bombLastStep;
            EXPECT_EQ(rig.demo.bombLastStep, rig.demo.shellLastStep);
        }
    }
    return shot;
}

TEST(Shot, AnglesAroundTheProblemsAnswerHitTheBombReleasedAtTheRightStop) {
    for (float angle : {33.5f, 34.0f, 34.5f, 35.0f, 35.5f}) {
        DemoRig rig;
        const Shot shot = fireFromRightStop(rig, angle);
        EXPECT_EQ(shot.outcome, Shot::hit) << angle << " degrees";
        EXPECT_GT(shot.step, 100) << angle << " degrees";  // in the air, well before the landing at 170
        EXPECT_LT(shot.step, 170) << angle << " degrees";
    }
}

TEST(Shot, LowerAnglesPassBelowAndHigherOnesAboveBothLeavingOnTheRight) {
    for (int angle = 20; angle <= 40; ++angle) {
        if (angle > 33 && angle < 36) continue;
        DemoRig rig;
        const Shot shot = fireFromRightStop(rig, float(angle));
        EXPECT_EQ(shot.outcome, Shot::shellLeft) << angle << " degrees";
        EXPECT_GT(shot.shellX, 632) << angle << " degrees";
        EXPECT_LT(shot.step, 170) << angle << " degrees";
        ASSERT_TRUE(shot.passedBomb) << angle << " degrees";
        if (angle <= 33)
            EXPECT_GT(shot.passingGap, 14) << angle << " degrees: should pass below";
        else
            EXPECT_LT(shot.passingGap, -11) << angle << " degrees: should pass above";
        EXPECT_EQ(rig.demo.craterCount, 0) << angle << " degrees";
    }
}

TEST(Shot, FromFortyFiveDegreesUpTheBombLandsFirstOnStep170) {
    for (int angle = 45; angle <= 90; angle += 5) {
        DemoRig rig;
        const Shot shot = fireFromRightStop(rig, float(angle));
        EXPECT_EQ(shot.outcome, Shot::bombLanded) << angle << " degrees";
        EXPECT_EQ(shot.step, 170) << angle << " degrees";
        EXPECT_EQ(shot.craterX, 520) << angle << " degrees";
        EXPECT_EQ(rig.demo.shellInFlight, 1) << angle << " degrees: the shell is still flying";
    }
}

TEST(Shot, LowShellsLandWithAShellCraterAtTheirCentre) {
    {
        DemoRig rig;
        const Shot shot = fireFromRightStop(rig, 10);
        EXPECT_EQ(shot.outcome, Shot::shellLanded);
        EXPECT_NEAR(shot.shellX, 477, 1.5);
        EXPECT_EQ(shot.craterSize, 8);
        EXPECT_FLOAT_EQ(shot.craterX, shot.shellX + 3);
    }
    {
        DemoRig rig;
        const Shot shot = fireFromRightStop(rig, -7);
        EXPECT_EQ(shot.outcome, Shot::shellLanded);
        EXPECT_EQ(shot.step, 29);
        EXPECT_EQ(shot.craterSize, 8);
        EXPECT_FLOAT_EQ(shot.craterX, shot.shellX + 3);
        EXPECT_EQ(rig.demo.shellInFlight, 0);
        EXPECT_EQ(rig.demo.shellStep, 0);
        EXPECT_EQ(rig.demo.shellLanded, 0);
    }
}

TEST(LandingBurst, RecordsEachCraterAndStartsTheRedrawTimer) {
    DemoRig rig;
    DemoState& s = rig.demo;
    landingBurst(rig.display, s, 320, 16);
    EXPECT_EQ(s.craterCount, 1);
    EXPECT_EQ(s.craterTable[0][0], 320);
    EXPECT_EQ(s.craterTable[0][1], 16);
    EXPECT_EQ(s.redrawTimer, 1);

    s.redrawTimer = 40;
    landingBurst(rig.display, s, 477.5f, 8);
    EXPECT_EQ(s.craterCount, 2);
    EXPECT_EQ(s.craterTable[1][0], 477.5f);
    EXPECT_EQ(s.craterTable[1][1], 8);
    EXPECT_EQ(s.redrawTimer, 1);
    EXPECT_EQ(s.craterTable[0][0], 320);
}

TEST(LandingBurst, AtTheScreenEdgesIsClippedAndStillRecorded) {
    DemoRig rig;
    landingBurst(rig.display, rig.demo, 2, 16);
    landingBurst(rig.display, rig.demo, 637, 16);
    EXPECT_EQ(rig.demo.craterCount, 2);
    EXPECT_TRUE(areaIs(rig.display, 2, 350, 2, 450, 12));
    EXPECT_TRUE(areaIs(rig.display, 637, 350, 637, 450, 12));
}

TEST(BombFall, ReleasedAtTheRightStopLandsOnStep170WithoutBeingDrawnThere) {
    DemoRig rig;
    rig.drawScene();
    RunState run;
    run.airshipX = 476;
    run.bombFalling = 1;
    for (int n = 0; n < 170; ++n) bombFallStep(rig.display, rig.demo, run, rig.images);
    ASSERT_EQ(run.bombFalling, 1);
    EXPECT_EQ(rig.demo.bombX, 520);
    EXPECT_EQ(rig.demo.bombStep, 170);
    EXPECT_EQ(rig.demo.bombLastStep, 169);
    const float lastY = rig.demo.bombPrevY;
    EXPECT_LE(lastY, 445);

    bombFallStep(rig.display, rig.demo, run, rig.images);
    EXPECT_NEAR(rig.demo.bombY, 448.4, 0.05);
    EXPECT_EQ(run.bombFalling, 0);
    EXPECT_EQ(rig.demo.bombStep, 0);
    EXPECT_EQ(rig.demo.bombLanded, 0);
    EXPECT_EQ(rig.demo.bombLastStep, 169);
    ASSERT_EQ(rig.demo.craterCount, 1);
    EXPECT_EQ(rig.demo.craterTable[0][0], 520);
    EXPECT_EQ(rig.demo.craterTable[0][1], 16);
    EXPECT_EQ(rig.demo.redrawTimer, 1);
    // The landing step drew no bomb: below the crater's boxes the ground is plain.
    EXPECT_TRUE(areaIs(rig.display, 515, 479, 525, 479, 2));
}

TEST(ShellFlight, LeavesTheBarrelOnStep9AndIsFirstErasedOnStep10) {
    DemoRig rig;
    rig.drawScene();
    RunState run;
    rig.demo.aimAngle = 30;
    rig.demo.shellInFlight = 1;
    Display before;
    before.setGraphicsMode();
    for (int n = 0; n <= 8; ++n) shellFlightStep(rig.display, rig.demo, run, rig.images);
    EXPECT_EQ(rig.demo.barrelExitStep, 9);
    // Steps 0-8: no shell image anywhere along the path (the shell's grey
    // turns ground 2 into 5 and 10 by exclusive-or).
    EXPECT_EQ(countColour(rig.display, 40, 380, 120, 430, 5), 0);
    shellFlightStep(rig.display, rig.demo, run, rig.images);  // step 9
    const int sx = roundHalfEven(rig.demo.shellX), sy = roundHalfEven(rig.demo.shellY);
    EXPECT_GT(countColour(rig.display, sx, sy, sx + 6, sy + 6, 5), 0);
    EXPECT_TRUE(pixelIs(rig.display, sx + 3, sy + 3, 15));    // the newest trail dot is white
    shellFlightStep(rig.display, rig.demo, run, rig.images);  // step 10 erases the image of step 9
    // Of the old image only its trail dot stays: white xor the image's grey 7.
    EXPECT_TRUE(pixelIs(rig.display, sx + 3, sy + 3, 15 ^ 7));
}

TEST(ShellFlight, FlashIsDrawnOnStep0AndPaintedOverFromStep20) {
    DemoRig rig;
    rig.drawScene();
    RunState run;
    rig.demo.aimAngle = 30;
    rig.demo.shellInFlight = 1;
    // The flash's rays lie within 60 pixels of the pivot (50, 420).
    auto flashPixels = [&] { return countColour(rig.display, 0, 360, 115, 479, 12); };
    ASSERT_EQ(flashPixels(), 0);
    shellFlightStep(rig.display, rig.demo, run, rig.images);
    EXPECT_GT(flashPixels(), 50);
    while (rig.demo.shellStep < 19) shellFlightStep(rig.display, rig.demo, run, rig.images);
    EXPECT_GT(flashPixels(), 50) << "after step 18";
    shellFlightStep(rig.display, rig.demo, run, rig.images);
    ASSERT_EQ(rig.demo.shellStep, 20);
    EXPECT_EQ(flashPixels(), 0) << "after step 19";
    for (int n = 0; n < 10; ++n) shellFlightStep(rig.display, rig.demo, run, rig.images);
    EXPECT_EQ(flashPixels(), 0);
    EXPECT_EQ(countColour(rig.display, 0, 0, 639, 479, 12), 0);
}

// After a full redraw the steps put their images afresh and erase nothing: the
// picture is the clean scene with one bomb (or shell) at its new place.
TEST(Flights, AfterAFullRedrawNothingIsErased) {
    for (bool redrawn : {true, false}) {
        DemoRig rig;
        RunState run;
        run.airshipX = 476;
        run.bombFalling = 1;
        rig.demo.aimAngle = 34.5f;
        rig.demo.shellInFlight = 1;
        for (int n = 0; n < 60; ++n) {
            bombFallStep(rig.display, rig.demo, run, rig.images);
            shellFlightStep(rig.display, rig.demo, run, rig.images);
        }
        rig.drawScene();
        rig.demo.justRedrawn = redrawn ? 1 : 0;
        bombFallStep(rig.display, rig.demo, run, rig.images);
        shellFlightStep(rig.display, rig.demo, run, rig.images);

        DemoRig expected;
        expected.drawScene();
        const float bx = rig.demo.bombX, by = rig.demo.bombY, sx = rig.demo.shellX, sy = rig.demo.shellY;
        Display& e = expected.display;
        e.putImage(bx - 2, by - 3, expected.images.bombNeckImage, PutMode::exclusiveOr);
        e.putImage(bx - 5, by, expected.images.bombBodyImage, PutMode::exclusiveOr);
        e.putImage(bx - 5, by - 9, expected.images.bombTailImage, PutMode::exclusiveOr);
        e.setPixel(bx, by + 4, 15);
        e.putImage(sx, sy, expected.images.shellImage, PutMode::exclusiveOr);
        e.setPixel(sx + 3, sy + 3, 15);
        if (redrawn)
            EXPECT_TRUE(sameRaster(rig.display, e));
        else
            EXPECT_FALSE(sameRaster(rig.display, e)) << "erasing over the redrawn scene leaves ghosts";
    }
}

TEST(Flights, PuttingAnImageTwiceErasesItAndLeavesADarkGreyTrailDot) {
    DemoRig rig;
    rig.drawScene();
    DemoRig clean;
    clean.drawScene();
    RunState run;
    run.airshipX = 200;
    run.bombFalling = 1;
    for (int n = 0; n <= 100; ++n) bombFallStep(rig.display, rig.demo, run, rig.images);
    // Erase the newest image as the next step would.
    const float x = rig.demo.bombX, y = rig.demo.bombPrevY;
    rig.display.putImage(x - 2, y - 3, rig.images.bombNeckImage, PutMode::exclusiveOr);
    rig.display.putImage(x - 5, y, rig.images.bombBodyImage, PutMode::exclusiveOr);
    rig.display.putImage(x - 5, y - 9, rig.images.bombTailImage, PutMode::exclusiveOr);
    // Only the trail is left: dots of white xor grey, 8, on the bomb's path.
    for (int py = 90; py < 300; ++py)
        for (int px = 190; px <= 260; ++px) {
            const int got = rig.display.pixel(px, py), was = clean.display.pixel(px, py);
            if (got != was) {
                ASSERT_EQ(px, 244) << "at y " << py;
                ASSERT_EQ(got, 8) << "at y " << py;
            }
        }
    EXPECT_TRUE(pixelIs(rig.display, 244, roundHalfEven(projectileY(94, 0, 0, 100, 20) + 4), 8));
}

TEST(Restorers, TrailsAreRedrawnInColourOneFromTheBarrelExitOn) {
    DemoRig rig;
    rig.drawScene();
    DemoRig clean;
    clean.drawScene();
    // A shell at 30 degrees to step 40: the dots lie on its centre's path from step 9 on.
    redrawTrail(rig.display, 50, 420, 43, 30, 95, 40, 20);
    int changed = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) changed += rig.display.pixel(x, y) != clean.display.pixel(x, y);
    EXPECT_LE(changed, 32);
    for (int n = 9; n <= 40; ++n) {
        const float t = static_cast<float>(n) / 20.0f;
        const int x = roundHalfEven(50 + 95 * std::cos(30 * 0.0174532942f) * t);
        const int y = roundHalfEven(420 - 95 * std::sin(30 * 0.0174532942f) * t + 4.905f * t * t);
        EXPECT_TRUE(pixelIs(rig.display, x, y, 1)) << "step " << n;
    }
    // Inside the barrel (steps 0-8) nothing is drawn: the barrel's pixels are as before.
    EXPECT_TRUE(pixelIs(rig.display, 69, 409, clean.display.pixel(69, 409)));

    // A bomb from (520, 94) to step 100: straight down; close dots while it is
    // slow (less than a pixel a step up to step 40, y 113.6), then apart.
    DemoRig bomb;
    bomb.drawScene();
    redrawTrail(bomb.display, 520, 94, 0, 0, 0, 100, 20);
    EXPECT_TRUE(pixelIs(bomb.display, 520, 93, 11));
    EXPECT_TRUE(areaIs(bomb.display, 520, 94, 520, 113, 1));
    EXPECT_TRUE(pixelIs(bomb.display, 520, 217, 1));  // step 100: y 216.6
    EXPECT_TRUE(pixelIs(bomb.display, 520, 218, 11));
    EXPECT_TRUE(pixelIs(bomb.display, 520, 215, 11));  // step 99: y 214.2
    EXPECT_EQ(countColour(bomb.display, 519, 0, 519, 479, 1), 0);
    EXPECT_EQ(countColour(bomb.display, 521, 0, 521, 479, 1), 0);
}

TEST(Restorers, CratersAreRedrawnAsDarkEllipsesWithoutRays) {
    DemoRig rig;
    rig.drawScene();
    recordCrater(rig.demo, 520, 16);
    recordCrater(rig.demo, 200, 8);
    redrawCraters(rig.display, rig.demo, rig.demo.craterCount - 1);
    // Bomb crater: the widest box reaches about 79.5 to each side, the highest 28.4 up and down.
    EXPECT_TRUE(areaIs(rig.display, 520 - 78, 448, 520 + 78, 452, 1));
    EXPECT_TRUE(areaIs(rig.display, 520 - 35, 450 - 27, 520 + 35, 450 + 27, 1));
    EXPECT_FALSE(pixelIs(rig.display, 520, 450 - 30, 1));
    EXPECT_FALSE(pixelIs(rig.display, 520 + 82, 450, 1));
    // Shell crater: half as large.
    EXPECT_TRUE(areaIs(rig.display, 200 - 38, 449, 200 + 38, 451, 1));
    EXPECT_TRUE(areaIs(rig.display, 200 - 17, 450 - 13, 200 + 17, 450 + 13, 1));
    EXPECT_FALSE(pixelIs(rig.display, 200, 450 - 16, 1));
    EXPECT_FALSE(pixelIs(rig.display, 200 - 42, 450, 1));
    EXPECT_EQ(countColour(rig.display, 0, 0, 639, 479, 12), 0);
}

}  // namespace
}  // namespace mishen::test
