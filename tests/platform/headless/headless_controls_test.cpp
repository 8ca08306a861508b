// The classroom controls on the headless platform's fake clock: pause holds
// the demonstration and the title screen where they are and resumes them
// exactly there, a step runs one pass, keys pressed while paused are dropped,
// each speed gives the passes a real second it asks for, and the core never
// sees a control.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "demo/DemoRig.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Lesson.h"
#include "system/ClassroomControl.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen::test {
namespace {

using Control = ClassroomControl;

// What the demonstration shows at one moment of the script.
struct Moment {
    double real, lesson;
    long passes;
    float airshipX;
    std::uint64_t revision;
};

struct ControlledRun : DemoRunRig {
    std::vector<Moment> seen;
    std::function<void()> note() {
        return [this] {
            seen.push_back({platform.realNow(), platform.lessonNow(), demonstration.passes(), run.airshipX,
                            display.revision()});
        };
    }
    // Runs passes until the script has noted this many moments.
    bool runUntilNoted(std::size_t count) {
        while (seen.size() < count)
            if (!step()) return false;
        return true;
    }
};

TEST(HeadlessControls, PauseHoldsTheDemonstrationAndResumesExactlyWhereItStopped) {
    ControlledRun rig;
    rig.platform.after(1).then(rig.note()).control(Control::pause).after(5).then(rig.note());
    rig.platform.control(Control::pause).after(1).then(rig.note());
    ASSERT_TRUE(rig.runUntilNoted(3));
    const Moment &before = rig.seen[0], &held = rig.seen[1], &resumed = rig.seen[2];
    // Five real seconds paused: not a pass, not a pixel, not a moment of the lesson.
    EXPECT_NEAR(held.real - before.real, 5, 1e-9);
    EXPECT_EQ(held.passes, before.passes);
    EXPECT_EQ(held.revision, before.revision);
    EXPECT_EQ(held.airshipX, before.airshipX);
    EXPECT_EQ(held.lesson, before.lesson);
    // One real second after resuming: one lesson second on, at 60 passes a second.
    EXPECT_NEAR(resumed.lesson - held.lesson, 1, 1e-9);
    EXPECT_NEAR(double(resumed.passes - held.passes), 60, 1);
    EXPECT_GT(resumed.airshipX, held.airshipX);
}

TEST(HeadlessControls, EachSpeedGivesItsPassesPerRealSecond) {
    struct Case {
        int slower, faster;
        double passesPerRealSecond;
    };
    const Case cases[] = {
        {0, 0, 60}, {1, 0, 30},  {2, 0, 15},  {3, 0, 7.5}, {5, 0, 7.5},  // never below an eighth
        {3, 1, 15}, {1, 3, 240}, {0, 1, 120}, {0, 3, 480}, {0, 5, 480},  // never above eight times
    };
    for (const Case& c : cases) {
        ControlledRun rig;
        for (int i = 0; i < c.slower; ++i) rig.platform.control(Control::slower);
        for (int i = 0; i < c.faster; ++i) rig.platform.control(Control::faster);
        // The real seconds that 240 passes take at that rate: four lesson
        // seconds early in the flight, before any of its own pauses.
        const double window = 240 / c.passesPerRealSecond;
        rig.platform.after(0.25).then(rig.note()).after(window).then(rig.note());
        ASSERT_TRUE(rig.runUntilNoted(2));
        const double passes = double(rig.seen[1].passes - rig.seen[0].passes);
        EXPECT_NEAR(passes, 240, 1) << c.slower << " slower, " << c.faster << " faster";
        EXPECT_NEAR(rig.seen[1].lesson - rig.seen[0].lesson, 4, 1e-9);
    }
}

TEST(HeadlessControls, SlowMotionLeavesTheFlightsAsTheyAre) {
    // The same number of passes shows the same picture at any speed.
    ControlledRun normal, slowed;
    slowed.platform.control(Control::slower).control(Control::slower).control(Control::slower);
    for (int n = 0; n < 300; ++n) {
        ASSERT_TRUE(normal.step());
        ASSERT_TRUE(slowed.step());
    }
    EXPECT_TRUE(sameRaster(normal.display, slowed.display));
    EXPECT_NEAR(slowed.platform.realNow(), 8 * normal.platform.realNow(), 1e-6);
}

TEST(HeadlessControls, AStepWhilePausedRunsExactlyOnePassAtAnySpeed) {
    struct Case {
        int slower, faster;  // the speed: a quarter, normal, eight times
    };
    for (const Case c : {Case{2, 0}, Case{0, 0}, Case{0, 3}}) {
        ControlledRun rig;
        for (int i = 0; i < c.slower; ++i) rig.platform.control(Control::slower);
        for (int i = 0; i < c.faster; ++i) rig.platform.control(Control::faster);
        rig.platform.after(1).control(Control::pause).after(2).then(rig.note());
        rig.platform.control(Control::step).after(3).then(rig.note());
        rig.platform.control(Control::step).control(Control::step).after(3).then(rig.note());
        rig.platform.control(Control::pause);  // the run goes on to the end of its script
        ASSERT_TRUE(rig.runUntilNoted(3));
        // Three real seconds after each step: still only the passes stepped,
        // two steps given together among them.
        const Moment &held = rig.seen[0], &stepped = rig.seen[1], &twice = rig.seen[2];
        const std::string speed =
            std::to_string(c.slower) + " slower, " + std::to_string(c.faster) + " faster";
        EXPECT_EQ(stepped.passes - held.passes, 1) << speed;
        EXPECT_EQ(twice.passes - stepped.passes, 2) << speed;
        EXPECT_NEAR(stepped.lesson - held.lesson, 1.0 / 60, 1e-12) << speed;
        EXPECT_NE(stepped.revision, held.revision) << speed << ": the step drew nothing";
        EXPECT_GT(stepped.airshipX, held.airshipX) << speed;
    }
}

// The headless platform that notes when the menu first shows its frame.
struct MenuWatch : HeadlessPlatform {
    double menuAt = -1;  // real seconds
    void present(const Display& display, const Classroom& classroom) override {
        HeadlessPlatform::present(display, classroom);
        if (menuAt >= 0) return;
        for (const auto& [x, y] : {std::pair{250, 130}, {170, 300}, {370, 165}, {210, 232}})
            if (display.pixel(x, y) != 6) return;
        menuAt = realNow();
    }
};

// The lesson from its title screen on; its run ends with the script, the
// menu waiting for a key.
struct TitleRig {
    MenuWatch platform;
    Lesson lesson{platform};
    Display& display = lesson.display();
    void run() {
        lesson.startScreen(LessonScreen::title);
        EXPECT_TRUE(platform.run(lesson).closed);
    }
};

// The title's stars take 401 x 0.008 s, then the quiet wait 5 s: the menu
// opens 8.208 lesson seconds after the start.
constexpr double menuOpens = 401 * 0.008 + 5;

TEST(HeadlessControls, PauseHoldsTheTitlesStarsAndItsQuietWait) {
    TitleRig rig;
    std::vector<std::uint64_t> revisions;
    const auto note = [&] { revisions.push_back(rig.display.revision()); };
    // Paused among the stars from 1 s to 11 s, and in the quiet wait from 15 s to 19 s.
    rig.platform.after(1).then(note).control(Control::pause).after(10).then(note).control(Control::pause);
    rig.platform.after(4).control(Control::pause).after(4).control(Control::pause);
    rig.run();
    ASSERT_EQ(revisions.size(), 2u);
    EXPECT_EQ(revisions[1], revisions[0]) << "stars were drawn while paused";
    EXPECT_NEAR(rig.platform.menuAt, menuOpens + 10 + 4, 1e-6);
}

TEST(HeadlessControls, KeysPressedWhilePausedAreDropped) {
    // In the quiet wait a press would open the menu at once (Enter, a shift
    // key) or start the wait again ("a"); pressed while paused they do nothing.
    TitleRig rig;
    rig.platform.after(5).control(Control::pause).type(keys::enter).pressShift().type("a");
    rig.platform.control(Control::step).type(keys::enter).control(Control::step).pressShift();
    rig.platform.after(2).control(Control::pause);
    rig.run();
    // Two steps of a pass each moved the quiet wait on, and nothing else did.
    EXPECT_NEAR(rig.platform.menuAt, menuOpens + 2 - 2.0 / 60, 1e-6);
}

TEST(HeadlessControls, TheCoreNeverSeesTheControls) {
    HeadlessPlatform platform;
    platform.type("a").control(Control::pause).control(Control::slower).control(Control::fullscreen);
    platform.control(Control::faster).control(Control::snapshot).control(Control::pause).type("b");
    KeyQueue queue;
    platform.pumpKeys(platform.classroom(), queue);
    EXPECT_EQ(queue.pop(), "a");
    EXPECT_EQ(queue.pop(), "b");
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.presses(), 2u);
    EXPECT_EQ(platform.windowControls(), (std::vector<Control>{Control::fullscreen, Control::snapshot}));
    EXPECT_FALSE(platform.lessonClock().paused());
    EXPECT_EQ(platform.lessonClock().speed(), 1);
}

Task<> pauseFor(LessonContext& context, double seconds) { co_await context.pause(seconds); }

TEST(HeadlessControls, AWaitWhilePausedWithNothingLeftToResumeItIsStopped) {
    ScreenRig rig;
    rig.platform.control(Control::pause);
    EXPECT_FALSE(rig.drive(pauseFor(rig.context, 1)));
}

}  // namespace
}  // namespace mishen::test
