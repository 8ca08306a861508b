// The lesson's context stepped on the headless platform's fake clock: key
// order, the poll that never waits, the key and Enter waits, the pause, the
// timed wait that any new press ends; the time of day and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ScreenRig.h"
#include "system/Chance.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen {
namespace {

// Screens in miniature: each awaits one wait of the context, or none.
Task<std::vector<std::string>> waitForKeys(LessonContext& context, int count) {
    std::vector<std::string> typed;
    for (int i = 0; i < count; ++i) {
        std::string key = co_await context.key();
        typed.push_back(std::move(key));
    }
    co_return typed;
}

Task<std::vector<std::string>> pollTwice(LessonContext& context) {
    std::vector<std::string> polled;
    polled.push_back(context.pollKey());
    polled.push_back(context.pollKey());
    co_return polled;
}

Task<> pauseFor(LessonContext& context, double seconds) { co_await context.pause(seconds); }

Task<> sleepOrKeyFor(LessonContext& context, double seconds) { co_await context.sleepOrKey(seconds); }

struct LessonContextTest : ::testing::Test, test::ScreenRig {};

TEST_F(LessonContextTest, KeysComeInTheOrderTypedWithExtendedKeysAsTwoCharacters) {
    platform.type("a").type(keys::up).type(keys::enter).type(keys::down).type(keys::escape);
    const std::optional<std::vector<std::string>> typed = drive(waitForKeys(context, 5));
    ASSERT_TRUE(typed);
    ASSERT_EQ(typed->size(), 5u);
    EXPECT_EQ((*typed)[0], "a");
    const std::string& arrow = (*typed)[1];
    ASSERT_EQ(arrow.size(), 2u);
    EXPECT_EQ(arrow[0], '\0');
    EXPECT_EQ(arrow[1], char(72));
    EXPECT_EQ((*typed)[2], std::string(1, char(13)));
    EXPECT_EQ((*typed)[3], std::string("\0P", 2));
    EXPECT_EQ((*typed)[4], std::string(1, char(27)));
    EXPECT_EQ(context.pollKey(), "");
}

TEST_F(LessonContextTest, PollKeyNeverWaits) {
    platform.after(1).type("x");
    EXPECT_EQ(drive(pollTwice(context)), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(platform.lessonNow(), 0.0);
    EXPECT_EQ(platform.totalWaited(), 0.0);
}

TEST_F(LessonContextTest, KeyWaitReturnsTheKeyWhenItArrives) {
    platform.after(2.5).type("x");
    EXPECT_EQ(drive(waitForKeys(context, 1)), std::vector<std::string>{"x"});
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 2.5);
    EXPECT_DOUBLE_EQ(context.now(), 2.5);
}

TEST_F(LessonContextTest, EnterWaitDropsEveryOtherKey) {
    platform.type("a").type(keys::up).after(1).type(keys::escape).type(keys::enter).type("b");
    EXPECT_TRUE(drive(context.enter()));
    EXPECT_EQ(context.pollKey(), "b");
    EXPECT_EQ(context.pollKey(), "");
}

TEST_F(LessonContextTest, SleepOrKeyWithoutAPressTakesTheWholeTime) {
    EXPECT_TRUE(drive(sleepOrKeyFor(context, 5)));
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 5.0);
}

TEST_F(LessonContextTest, SleepOrKeyIsNotEndedByAKeyAlreadyWaiting) {
    // The empty delays break the platform's wait at 2 s and 3 s without a
    // press, as other window events may: the wait must go on.
    platform.type("a").after(2).after(1);
    EXPECT_TRUE(drive(sleepOrKeyFor(context, 5)));
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 5.0);
    EXPECT_EQ(context.pollKey(), "a");
}

TEST_F(LessonContextTest, SleepOrKeyEndsOnAShiftPressThatLeavesNoKey) {
    platform.after(2).pressShift();
    EXPECT_TRUE(drive(sleepOrKeyFor(context, 5)));
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 2.0);
    EXPECT_EQ(context.pollKey(), "");
}

TEST_F(LessonContextTest, SleepOrKeyLeavesTheKeyThatEndedItQueuedAfterTheWaitingOne) {
    platform.type("a").after(3).type("b");
    EXPECT_TRUE(drive(sleepOrKeyFor(context, 5)));
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 3.0);
    EXPECT_EQ(context.pollKey(), "a");
    EXPECT_EQ(context.pollKey(), "b");
}

TEST_F(LessonContextTest, PauseLastsItsTimeAndQueuesTheKeysTypedMeanwhile) {
    platform.after(0.1).type("x");
    EXPECT_TRUE(drive(pauseFor(context, 0.25)));
    EXPECT_DOUBLE_EQ(platform.lessonNow(), 0.25);
    EXPECT_EQ(context.pollKey(), "x");
}

TEST_F(LessonContextTest, ThePictureIsShownOnlyWhenItChanged) {
    // However many frames the picture stays the same, it is shown once.
    EXPECT_TRUE(drive(pauseFor(context, 0.1)));
    EXPECT_TRUE(drive(pauseFor(context, 0.1)));
    EXPECT_EQ(platform.presentCount(), 1u);
    display.setGraphicsMode();
    display.setPixel(3, 3, 12);
    EXPECT_TRUE(drive(pauseFor(context, 0.1)));
    EXPECT_EQ(platform.presentCount(), 2u);
}

TEST_F(LessonContextTest, SecondsSinceMidnightHasHundredthsWithinTheDay) {
    struct Case {
        double timeOfDay;
        double expected;
    };
    const Case cases[] = {
        {3600.456, 3600.45},
        {0.009, 0.0},
        {86399.999, 86399.99},
        {86400.0 + 5.25, 5.25},  // the clock has passed midnight
    };
    for (const Case& c : cases) {
        platform.setTimeOfDay(c.timeOfDay);
        EXPECT_NEAR(context.secondsSinceMidnight(), c.expected, 1e-9) << "time of day " << c.timeOfDay;
    }
}

std::vector<float> draws(Chance& chance, float seed, int n) {
    chance.seed(seed);
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.push_back(chance.unit());
    return values;
}

TEST(Chance, SequenceFollowsTheSeed) {
    Chance chance;
    EXPECT_EQ(draws(chance, 43200.0f, 20), draws(chance, 43200.0f, 20));
    // Two starts a hundredth of a second apart see different skies.
    EXPECT_NE(draws(chance, 43200.0f, 20), draws(chance, 43200.01f, 20));
}

TEST(Chance, UnitStaysBelowOne) {
    Chance chance;
    chance.seed(1.0f);
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = chance.unit();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // The whole interval is reached, not a corner of it.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

}  // namespace
}  // namespace mishen
