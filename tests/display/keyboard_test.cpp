// The keyboard over the headless platform's fake clock: key order, the
// non-blocking poll, the timed wait that any press ends; the clock's time of
// day and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/Display.h"
#include "display/Keyboard.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mishen {
namespace {

// Each test gets a fresh set of the three. The keyboard is declared last because members are built
// in order and it is made from the other two.
struct KeyboardTest : ::testing::Test {
    HeadlessPlatform platform;
    Display display;
    Keyboard keyboard{display, platform};
};

TEST_F(KeyboardTest, KeysComeInTheOrderTypedWithExtendedKeysAsTwoCharacters) {
    platform.type("a").type(keys::up).type(keys::enter).type(keys::down).type(keys::escape);
    EXPECT_EQ(keyboard.pollKey(), "a");
    const std::string arrow = keyboard.pollKey();
    ASSERT_EQ(arrow.size(), 2u);
    EXPECT_EQ(arrow[0], '\0');
    EXPECT_EQ(arrow[1], char(72));
    EXPECT_EQ(keyboard.pollKey(), std::string(1, char(13)));
    // The length must be given: the text starts with a zero character, and without the 2 the
    // string would end there and be empty. 'P' is character 80, the second half of the down arrow.
    EXPECT_EQ(keyboard.pollKey(), std::string("\0P", 2));
    EXPECT_EQ(keyboard.pollKey(), std::string(1, char(27)));
    EXPECT_EQ(keyboard.pollKey(), "");
}

TEST_F(KeyboardTest, PollKeyNeverWaits) {
    // The key is due at one second, but polling does not advance the fake clock, so it does not
    // arrive and no waiting is recorded.
    platform.after(1).type("x");
    EXPECT_EQ(keyboard.pollKey(), "");
    EXPECT_EQ(keyboard.pollKey(), "");
    EXPECT_EQ(platform.now(), 0.0);
    EXPECT_EQ(platform.totalWaited(), 0.0);
}

TEST_F(KeyboardTest, WaitKeyReturnsTheKeyWhenItArrives) {
    platform.after(2.5).type("x");
    EXPECT_EQ(keyboard.waitKey(), "x");
    EXPECT_DOUBLE_EQ(platform.now(), 2.5);
}

TEST_F(KeyboardTest, WaitEnterDropsEveryOtherKey) {
    // The first two keys are there at once, escape and enter come a second later. The wait drops
    // the first three, consumes the enter and leaves what follows it in the queue.
    platform.type("a").type(keys::up).after(1).type(keys::escape).type(keys::enter).type("b");
    keyboard.waitEnter();
    EXPECT_EQ(keyboard.pollKey(), "b");
    EXPECT_EQ(keyboard.pollKey(), "");
}

TEST_F(KeyboardTest, SleepOrKeyWithoutAPressTakesTheWholeTime) {
    keyboard.sleepOrKey(5);
    EXPECT_DOUBLE_EQ(platform.now(), 5.0);
}

TEST_F(KeyboardTest, SleepOrKeyIsNotEndedByAKeyAlreadyWaiting) {
    // The empty delays break the platform's wait at 2 s and 3 s without a
    // press, as other window events may: the wait must go on.
    platform.type("a").after(2).after(1);
    keyboard.sleepOrKey(5);
    EXPECT_DOUBLE_EQ(platform.now(), 5.0);
    // The key typed beforehand neither shortened the sleep nor was consumed by it.
    EXPECT_EQ(keyboard.pollKey(), "a");
}

TEST_F(KeyboardTest, SleepOrKeyEndsOnAShiftPressThatLeavesNoKey) {
    // A shift press ends the wait without putting anything in the queue, so the wait has to watch
    // for presses and not for queued keys.
    platform.after(2).pressShift();
    keyboard.sleepOrKey(5);
    EXPECT_DOUBLE_EQ(platform.now(), 2.0);
    EXPECT_EQ(keyboard.pollKey(), "");
}

TEST_F(KeyboardTest, SleepOrKeyLeavesTheKeyThatEndedItQueuedAfterTheWaitingOne) {
    // "a" is queued before the sleep starts and "b" arrives at three seconds; the new press ends
    // the wait, and both are then read in typing order.
    platform.type("a").after(3).type("b");
    keyboard.sleepOrKey(5);
    EXPECT_DOUBLE_EQ(platform.now(), 3.0);
    EXPECT_EQ(keyboard.pollKey(), "a");
    EXPECT_EQ(keyboard.pollKey(), "b");
}

TEST_F(KeyboardTest, PauseLastsItsTimeAndQueuesTheKeysTypedMeanwhile) {
    platform.after(0.1).type("x");
    // Unlike sleepOrKey, a pause is not cut short: the press at 0.1 s leaves the end at 0.25 s.
    keyboard.pause(0.25);
    EXPECT_DOUBLE_EQ(platform.now(), 0.25);
    EXPECT_EQ(keyboard.pollKey(), "x");
}

TEST_F(KeyboardTest, PollingShowsThePictureOnlyWhenItChanged) {
    keyboard.pollKey();
    keyboard.pollKey();
    // The first poll shows the picture, the second finds nothing new. The mode change and the
    // pixel that follow are shown together by one more poll.
    EXPECT_EQ(platform.presentCount(), 1u);
    display.setGraphicsMode();
    display.setPixel(3, 3, 12);
    keyboard.pollKey();
    EXPECT_EQ(platform.presentCount(), 2u);
}

TEST_F(KeyboardTest, SecondsSinceMidnightHasHundredthsWithinTheDay) {
    struct Case {
        double timeOfDay;
        double expected;
    };
    // Hundredths are cut off, not rounded: 3600.456 gives 3600.45, and 86399.999 stays inside the
    // day where rounding would give 86400. A time past midnight wraps, so 86405.25 gives 5.25.
    const Case cases[] = {
        {3600.456, 3600.45},
        {0.009, 0.0},
        {86399.999, 86399.99},
        {86400.0 + 5.25, 5.25},  // the clock has passed midnight
    };
    for (const Case& c : cases) {
        platform.setTimeOfDay(c.timeOfDay);
        EXPECT_NEAR(keyboard.clock().secondsSinceMidnight(), c.expected, 1e-9)
            << "time of day " << c.timeOfDay;
    }
}

// Seeds on every call, so one Chance can serve several calls and what it drew earlier must not
// show in the result.
std::vector<float> draws(Chance& chance, float seed, int n) {
    chance.seed(seed);
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.push_back(chance.unit());
    return values;
}

// At 43200 neighbouring floats are 1/256 apart, so a seed 0.01 higher is still a different float.
TEST(Chance, SequenceFollowsTheSeed) {
    Chance chance;
    EXPECT_EQ(draws(chance, 43200.0f, 20), draws(chance, 43200.0f, 20));
    // Two starts a hundredth of a second apart see different skies.
    EXPECT_NE(draws(chance, 43200.0f, 20), draws(chance, 43200.01f, 20));
}

TEST(Chance, UnitStaysBelowOne) {
    Chance chance;
    chance.seed(1.0f);
    // Each starts at the opposite end of the interval, so the first draw replaces both.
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
