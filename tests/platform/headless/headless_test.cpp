// The headless platform's script: what arrives when, and a program that
// keeps waiting after its script ran out is stopped instead of hanging.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ScreenRig.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen {
namespace {

constexpr double tick = 1.0 / 60;

Task<std::string> nextKey(LessonContext& context) {
    std::string key = co_await context.key();
    co_return key;
}

// Keys one after the other into `seen`, as the program takes them.
Task<> takeKeys(LessonContext& context, int count, std::vector<std::string>& seen) {
    for (int i = 0; i < count; ++i) {
        std::string key = co_await context.key();
        seen.push_back(std::move(key));
    }
}

Task<> pauseFor(LessonContext& context, double seconds) { co_await context.pause(seconds); }

Task<> sleepOrKeyForever(LessonContext& context, double seconds) {
    for (;;) co_await context.sleepOrKey(seconds);
}

// Looks for a key at every tick, as the paced loops do, counting the looks.
Task<> pollEveryTick(LessonContext& context, int& polls) {
    for (;;) {
        context.pollKey();
        ++polls;
        co_await context.pause(tick);
    }
}

Task<> drawThenWaitForEnter(Display& display, LessonContext& context) {
    display.setGraphicsMode();
    display.setPixel(10, 20, 12);
    co_await context.enter();
}

struct HeadlessTest : ::testing::Test, test::ScreenRig {};

TEST_F(HeadlessTest, KeyWaitAfterTheScriptIsStopped) {
    platform.type("a");
    EXPECT_EQ(drive(nextKey(context)), "a");
    EXPECT_EQ(drive(nextKey(context)), std::nullopt);
}

TEST_F(HeadlessTest, TimedWaitsAfterTheScriptStopAtTheIdleTimeLimit) {
    platform.setIdleLimit(12);
    EXPECT_FALSE(drive(sleepOrKeyForever(context, 5)));
    // Stopped at the last wait that ends within the limit.
    EXPECT_LE(platform.lessonNow(), 12.0);
    EXPECT_GT(platform.lessonNow(), 12.0 - 5);
}

TEST_F(HeadlessTest, PollingEveryTickAfterTheScriptStopsAtTheIdleTimeLimit) {
    // 100 ticks and a half: the look at tick 100 is the last.
    platform.setIdleLimit(100.5 * tick);
    int polls = 0;
    EXPECT_FALSE(drive(pollEveryTick(context, polls)));
    EXPECT_GE(polls, 100);
    EXPECT_LE(polls, 101);
}

TEST_F(HeadlessTest, ActionRunsOnlyOnceTheProgramHasTakenTheEarlierKeys) {
    std::vector<std::string> seen;
    platform.type("a").type("b").then([&] { seen.push_back("action"); }).type("c");
    EXPECT_TRUE(drive(takeKeys(context, 3, seen)));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "action", "c"}));
}

TEST_F(HeadlessTest, ActionSeesThePictureTheWaitingProgramShows) {
    int seen = -1;
    platform.then([&] { seen = display.pixel(10, 20); }).type(keys::enter);
    EXPECT_TRUE(drive(drawThenWaitForEnter(display, context)));
    EXPECT_EQ(seen, 12);
}

TEST_F(HeadlessTest, DelayCountsFromTheMomentTheScriptReachesIt) {
    // The action waits until "a" is taken at 5 s; the delay behind it starts then.
    platform.type("a").then([] {}).after(2).type("b");
    EXPECT_TRUE(drive(pauseFor(context, 5)));
    EXPECT_EQ(context.pollKey(), "a");
    EXPECT_EQ(drive(nextKey(context)), "b");
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 7.0);
}

TEST_F(HeadlessTest, WaitEndsWhenAHeldDelayRunsOut) {
    platform.after(0.3).type("x");
    KeyQueue queue;
    platform.pumpKeys(platform.classroom(), queue);  // the script reaches the delay
    platform.wait(10);
    EXPECT_DOUBLE_EQ(platform.now(), 0.3);
    platform.pumpKeys(platform.classroom(), queue);
    EXPECT_EQ(queue.pop(), "x");
}

TEST_F(HeadlessTest, ShiftPressIsNotedWithoutACharacter) {
    platform.pressShift();
    KeyQueue queue;
    platform.pumpKeys(platform.classroom(), queue);
    EXPECT_EQ(queue.presses(), 1u);
    EXPECT_TRUE(queue.empty());
}

TEST_F(HeadlessTest, ActionThatThrowsLeavesTheRunAndDoesNotRunAgain) {
    struct Captured {};
    int runs = 0;
    platform.then([&] {
        ++runs;
        throw Captured{};
    });
    EXPECT_THROW(drive(nextKey(context)), Captured);
    EXPECT_EQ(drive(nextKey(context)), std::nullopt);
    EXPECT_EQ(runs, 1);
}

TEST_F(HeadlessTest, ActionThatStopsTheRunEndsItAndDoesNotRunAgain) {
    int runs = 0;
    platform.then([&] {
        ++runs;
        platform.stop();
    });
    platform.type("a");
    EXPECT_EQ(drive(nextKey(context)), std::nullopt);
    EXPECT_EQ(runs, 1);
    // A new run goes on with the rest of the script.
    EXPECT_EQ(drive(nextKey(context)), "a");
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mishen
