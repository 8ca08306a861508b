// The headless platform's script: what arrives when, and a program that
// keeps waiting after its script ran out fails instead of hanging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Display.h"
#include "display/Keyboard.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mishen {
namespace {

// Scripts keys, delays and actions on a HeadlessPlatform, then drives it through a Keyboard, or by
// pumping a KeyQueue by hand, and checks what arrives and what the fake clock shows. The script
// plays as the program asks for keys or waits, so each test sets it up first. The keyboard is
// built from the other two members and so has to come after them.
struct HeadlessTest : ::testing::Test {
    HeadlessPlatform platform;
    Display display;
    Keyboard keyboard{display, platform};
};

TEST_F(HeadlessTest, KeyWaitAfterTheScriptThrowsScriptExhausted) {
    platform.type("a");
    EXPECT_EQ(keyboard.waitKey(), "a");
    EXPECT_THROW(keyboard.waitKey(), ScriptExhausted);
}

TEST_F(HeadlessTest, TimedWaitsAfterTheScriptStopAtTheIdleTimeLimit) {
    // The poll limit is set far out of reach so that time stops the loop: full sleeps of 5 s end
    // at 5, 10 and 15, past 12 but by less than one sleep.
    platform.setIdleLimits(12, 1'000'000);
    EXPECT_THROW(for (;;) keyboard.sleepOrKey(5), ScriptExhausted);
    EXPECT_GT(platform.now(), 12.0);
    EXPECT_LE(platform.now(), 12.0 + 5);
}

TEST_F(HeadlessTest, PollingWithoutWaitingAfterTheScriptStopsAtThePollLimit) {
    platform.setIdleLimits(3600, 100);
    int polls = 0;
    EXPECT_THROW(
        for (;;) {
            keyboard.pollKey();
            ++polls;
        },
        ScriptExhausted);
    // The poll that throws never reaches ++polls, so a count of 100 means that the 101st call
    // threw.
    EXPECT_GE(polls, 100);
    EXPECT_LE(polls, 101);
}

TEST_F(HeadlessTest, ActionRunsOnlyOnceTheProgramHasTakenTheEarlierKeys) {
    std::vector<std::string> seen;
    platform.type("a").type("b").then([&] { seen.push_back("action"); }).type("c");
    seen.push_back(keyboard.pollKey());
    seen.push_back(keyboard.pollKey());
    // This one poll does two things: the action adds its entry while pollKey runs, before the
    // returned "c" is added.
    seen.push_back(keyboard.pollKey());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "action", "c"}));
}

TEST_F(HeadlessTest, ActionSeesThePictureTheWaitingProgramShows) {
    int seen = -1;
    platform.then([&] { seen = display.pixel(10, 20); }).type(keys::enter);
    display.setGraphicsMode();
    display.setPixel(10, 20, 12);
    keyboard.waitEnter();
    EXPECT_EQ(seen, 12);
}

TEST_F(HeadlessTest, DelayCountsFromTheMomentTheScriptReachesIt) {
    // The action waits until "a" is taken at 5 s; the delay behind it starts then.
    platform.type("a").then([] {}).after(2).type("b");
    keyboard.pause(5);
    EXPECT_EQ(keyboard.pollKey(), "a");
    EXPECT_EQ(keyboard.waitKey(), "b");
    // 5 s of pause and then 2 s of delay; counted from the start, the delay would have been over
    // by 5 s and "b" there at once.
    EXPECT_DOUBLE_EQ(platform.now(), 7.0);
}

TEST_F(HeadlessTest, WaitEndsWhenAHeldDelayRunsOut) {
    platform.after(0.3).type("x");
    KeyQueue queue;
    platform.pumpKeys(queue);  // the script reaches the delay
    platform.wait(10);
    EXPECT_DOUBLE_EQ(platform.now(), 0.3);
    platform.pumpKeys(queue);
    EXPECT_EQ(queue.pop(), "x");
}

TEST_F(HeadlessTest, ShiftPressIsNotedWithoutACharacter) {
    platform.pressShift();
    KeyQueue queue;
    platform.pumpKeys(queue);
    EXPECT_EQ(queue.presses(), 1u);
    EXPECT_TRUE(queue.empty());
}

TEST_F(HeadlessTest, ActionThatThrowsStopsTheProgramAndDoesNotRunAgain) {
    struct Captured {};
    int runs = 0;
    platform.then([&] {
        ++runs;
        throw Captured{};
    });
    EXPECT_THROW(keyboard.waitKey(), Captured);
    // The action left the script although it threw, so this second wait finds nothing more to
    // play.
    EXPECT_THROW(keyboard.waitKey(), ScriptExhausted);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mishen
