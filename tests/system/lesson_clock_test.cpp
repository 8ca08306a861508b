// The lesson's clock: pause freezes it and resuming goes on from the same
// moment, slow motion halves it down to an eighth and fast forward doubles it
// up to eight times, a step while paused moves on one pass, and the texts the
// window title, the page's status line and the state plate show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "system/LessonClock.h"

namespace mishen {
namespace {

TEST(LessonClock, AtNormalSpeedItIsTheRealTimeToTheLastBit) {
    const LessonClock clock;
    for (double real : {0.0, 1.0 / 60, 0.1, 7.3, 12345.678})
        EXPECT_EQ(clock.now(real), real) << "real " << real;
    EXPECT_EQ(clock.realSecondsFor(1.0 / 60), 1.0 / 60);
    EXPECT_EQ(clock.status(), "");
}

TEST(LessonClock, PauseFreezesAndResumeContinuesExactlyWhereItStopped) {
    LessonClock clock;
    clock.togglePause(2.5);
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.now(2.5), 2.5);
    EXPECT_EQ(clock.now(100), 2.5);
    EXPECT_EQ(clock.realSecondsFor(0.001), INFINITY);
    clock.togglePause(10.25);
    EXPECT_FALSE(clock.paused());
    EXPECT_EQ(clock.now(10.25), 2.5);
    EXPECT_EQ(clock.now(11.25), 3.5);
    // A second pause, slowed: frozen at what the slowed clock had reached.
    clock.slower(11.25);
    clock.togglePause(13.25);  // two real seconds at half speed: one lesson second
    EXPECT_EQ(clock.now(13.25), 4.5);
    EXPECT_EQ(clock.now(50), 4.5);
    clock.togglePause(60);
    EXPECT_EQ(clock.now(62), 5.5);
}

TEST(LessonClock, SpeedStepsByHalvesFromAnEighthToEightTimes) {
    // Each row: the control, then the speed, the status and the plate it leaves.
    struct Step {
        bool slower;
        double speed;
        const char* status;
        const char* plate;
    };
    const Step steps[] = {
        {true, 0.5, "Замедление ×½", "×½"},
        {true, 0.25, "Замедление ×¼", "×¼"},
        {true, 0.125, "Замедление ×⅛", "×⅛"},
        {true, 0.125, "Замедление ×⅛", "×⅛"},
        {false, 0.25, "Замедление ×¼", "×¼"},
        {false, 0.5, "Замедление ×½", "×½"},
        {false, 1, "", ""},
        {false, 2, "Ускорение ×2", "×2"},
        {false, 4, "Ускорение ×4", "×4"},
        {false, 8, "Ускорение ×8", "×8"},
        {false, 8, "Ускорение ×8", "×8"},
        {true, 4, "Ускорение ×4", "×4"},
    };
    LessonClock clock;
    double real = 0;
    for (const Step& step : steps) {
        step.slower ? clock.slower(real) : clock.faster(real);
        EXPECT_EQ(clock.speed(), step.speed) << "step at real " << real;
        EXPECT_EQ(clock.status(), step.status) << "step at real " << real;
        EXPECT_EQ(clock.plate(), step.plate) << "step at real " << real;
        real += 1;
    }
}

TEST(LessonClock, FastForwardRunsEightLessonSecondsARealSecond) {
    LessonClock clock;
    for (int i = 0; i < 3; ++i) clock.faster(2);
    EXPECT_EQ(clock.now(2), 2);
    EXPECT_EQ(clock.now(3), 10);
    EXPECT_EQ(clock.realSecondsFor(1.0 / 60), 1.0 / 480);
    // Back to normal: real and lesson time differ by the 7 s gained, no more.
    for (int i = 0; i < 3; ++i) clock.slower(3);
    EXPECT_EQ(clock.now(4), 11);
}

TEST(LessonClock, AStepWhilePausedMovesOnOnePassAtAnySpeedAndOnlyWhilePaused) {
    for (const int faster : {-2, 0, 3}) {  // a quarter, normal, eight times
        LessonClock clock;
        for (int i = 0; i < faster; ++i) clock.faster(0);
        for (int i = 0; i < -faster; ++i) clock.slower(0);
        clock.togglePause(1);
        const double frozen = clock.now(1);
        EXPECT_TRUE(clock.apply(ClassroomControl::step, 5));
        EXPECT_EQ(clock.now(5), frozen + 1.0 / 60) << "speed " << clock.speed();
        EXPECT_EQ(clock.now(50), frozen + 1.0 / 60) << "speed " << clock.speed();
        EXPECT_TRUE(clock.paused());
        clock.step();
        EXPECT_EQ(clock.now(60), frozen + 1.0 / 60 + 1.0 / 60) << "speed " << clock.speed();
    }
    LessonClock running;
    running.step();
    EXPECT_EQ(running.now(2), 2);
    EXPECT_FALSE(takenAsControl(ClassroomControl::step, false));
    EXPECT_TRUE(takenAsControl(ClassroomControl::step, true));
    EXPECT_TRUE(takenAsControl(ClassroomControl::pause, false));
}

TEST(LessonClock, LessonTimeRunsOnWithoutAJumpAcrossSpeedChanges) {
    LessonClock clock;
    clock.slower(4);  // 4 lesson seconds so far
    EXPECT_EQ(clock.now(4), 4);
    EXPECT_EQ(clock.now(6), 5);
    clock.slower(6);
    EXPECT_EQ(clock.now(10), 6);
    clock.faster(10);
    clock.faster(10);
    EXPECT_EQ(clock.now(10), 6);
    EXPECT_EQ(clock.now(12), 8);
}

TEST(LessonClock, RealSecondsForOnePassOfSixtyAtEachSlowSpeed) {
    // The demonstration's pass is 1/60 of a lesson second: 60, 30, 15 and 7.5 a real second.
    const double passesPerRealSecond[] = {60, 30, 15, 7.5};
    LessonClock clock;
    for (int halvings = 0; halvings < 4; ++halvings) {
        EXPECT_DOUBLE_EQ(1 / clock.realSecondsFor(1.0 / 60), passesPerRealSecond[halvings])
            << "speed " << clock.speed();
        clock.slower(0);
    }
}

TEST(LessonClock, StatusWhilePausedAndSlowed) {
    LessonClock clock;
    clock.togglePause(0);
    EXPECT_EQ(clock.status(), "Пауза");
    EXPECT_EQ(clock.plate(), "ПАУЗА");
    clock.slower(0);
    clock.slower(0);
    EXPECT_EQ(clock.status(), "Пауза · Замедление ×¼");
    EXPECT_EQ(clock.plate(), "ПАУЗА ×¼");
    EXPECT_TRUE(clock.paused());  // slowing down does not resume
    clock.togglePause(0);
    EXPECT_EQ(clock.status(), "Замедление ×¼");
}

TEST(LessonClock, ApplyCarriesOutTheClockControlsAndLeavesTheWindowOnes) {
    LessonClock clock;
    EXPECT_FALSE(clock.apply(ClassroomControl::fullscreen, 1));
    EXPECT_FALSE(clock.apply(ClassroomControl::snapshot, 1));
    EXPECT_EQ(clock.speed(), 1);
    EXPECT_FALSE(clock.paused());
    EXPECT_TRUE(clock.apply(ClassroomControl::slower, 1));
    EXPECT_EQ(clock.speed(), 0.5);
    EXPECT_TRUE(clock.apply(ClassroomControl::faster, 1));
    EXPECT_EQ(clock.speed(), 1);
    EXPECT_TRUE(clock.apply(ClassroomControl::pause, 1));
    EXPECT_TRUE(clock.paused());
}

TEST(LessonClock, RealTimeGoingBackNeverTurnsTheLessonBack) {
    LessonClock clock;
    clock.slower(5);
    EXPECT_EQ(clock.now(3), 5);
    clock.faster(3);
    EXPECT_EQ(clock.now(3), 5);
    EXPECT_EQ(clock.now(6), 6);
}

}  // namespace
}  // namespace mishen
