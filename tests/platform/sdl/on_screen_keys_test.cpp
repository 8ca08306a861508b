// The on-screen keys: the codes they queue, when held keys repeat, and what a
// sliding, lifting or second pointer does. The keys sit as a 640 x 480 window
// lays them out: «Вверх» at (586, 126), each key 48 pixels, 60 apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/OnScreenKeys.h"
#include "platform/sdl/OnScreenKeysDrawing.h"

namespace mishen {
namespace {

const std::string upCode("\x00\x48", 2);
const std::string downCode("\x00\x50", 2);
const std::string enterCode = "\x0d";
const std::string escapeCode = "\x1b";

constexpr int keysX = 600;
constexpr int upY = 150, downY = 210, enterY = 270, escapeY = 330;
constexpr std::int64_t mouse = -1;
constexpr std::int64_t finger = 7;

class OnScreenKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        place = layoutWindow(640, 480, true, ScaleMode::fill).keys;
        keys.show();
    }
    // Calls the repeat as a waiting window would, every 10 ms from `from` to `to`.
    void holdUntil(double from, double to) {
        for (double t = from; t <= to + 1e-9; t += 0.01) keys.repeat(t, typed);
    }

    KeysPlace place;
    OnScreenKeys keys;
    std::vector<std::string> typed;
};

TEST_F(OnScreenKeysTest, EachKeyQueuesTheCodeOfTheKeyItStandsFor) {
    const struct {
        int y;
        const std::string& code;
    } cases[] = {{upY, upCode}, {downY, downCode}, {enterY, enterCode}, {escapeY, escapeCode}};
    for (const auto& c : cases) {
        typed.clear();
        keys.pointerDown(mouse, keysX, c.y, 0, place, typed);
        keys.pointerUp(mouse);
        EXPECT_EQ(typed, std::vector<std::string>{c.code}) << "key at y " << c.y;
    }
}

TEST_F(OnScreenKeysTest, HeldUpRepeatsAfterFourTenthsThenFifteenASecond) {
    keys.pointerDown(finger, keysX, upY, 0, place, typed);
    holdUntil(0, 0.39);
    EXPECT_EQ(typed.size(), 1u) << "a repeat before 0.4 s";
    // Repeats at 0.4, 0.4 + 1/15, ..., 0.4 + 8/15 (about 0.93 s): nine by 0.95 s.
    holdUntil(0.40, 0.95);
    EXPECT_EQ(typed, std::vector<std::string>(10, upCode));
    keys.pointerUp(finger);
    holdUntil(0.96, 2.0);
    EXPECT_EQ(typed.size(), 10u) << "repeats after the key was let go";
}

TEST_F(OnScreenKeysTest, EnterAndEscNeverRepeat) {
    for (const int y : {enterY, escapeY}) {
        typed.clear();
        keys.pointerDown(mouse, keysX, y, 0, place, typed);
        holdUntil(0, 2.0);
        keys.pointerUp(mouse);
        EXPECT_EQ(typed.size(), 1u) << "key at y " << y;
    }
}

TEST_F(OnScreenKeysTest, SlidingOntoAnotherKeySwitchesToIt) {
    keys.pointerDown(finger, keysX, upY, 0, place, typed);
    keys.pointerMoved(finger, keysX, upY + 5, 0.1, place, typed);  // still on «Вверх»
    keys.pointerMoved(finger, keysX, downY, 0.2, place, typed);
    holdUntil(0.2, 0.59);
    EXPECT_EQ(typed, (std::vector<std::string>{upCode, downCode}));
    EXPECT_EQ(keys.held(), ScreenKey::down);
    holdUntil(0.61, 0.61);
    EXPECT_EQ(typed.back(), downCode) << "the repeat counts from the switch";
}

TEST_F(OnScreenKeysTest, LeavingTheKeysStopsTheRepeat) {
    keys.pointerDown(mouse, keysX, downY, 0, place, typed);
    keys.pointerMoved(mouse, 300, 200, 0.1, place, typed);  // onto the picture
    holdUntil(0.1, 1.0);
    EXPECT_EQ(typed.size(), 1u);
    EXPECT_FALSE(keys.held());

    keys.pointerDown(mouse, keysX, downY, 2.0, place, typed);
    keys.cancel();  // the pointer left the window
    holdUntil(2.0, 3.0);
    EXPECT_EQ(typed.size(), 2u);
}

TEST_F(OnScreenKeysTest, OnlyThePointerThatPressedMovesOrLifts) {
    keys.pointerDown(finger, keysX, upY, 0, place, typed);
    keys.pointerMoved(mouse, keysX, escapeY, 0.1, place, typed);
    keys.pointerUp(mouse);
    EXPECT_EQ(keys.held(), ScreenKey::up);
    // A second finger on the same key presses it again.
    keys.pointerDown(finger + 1, keysX, upY, 0.2, place, typed);
    EXPECT_EQ(typed, (std::vector<std::string>{upCode, upCode}));
}

TEST_F(OnScreenKeysTest, PressesBesideTheKeysOrBeforeTheyShowDoNothing) {
    keys.pointerDown(mouse, 300, 200, 0, place, typed);    // the picture
    keys.pointerDown(mouse, keysX, 100, 0, place, typed);  // above «Вверх»
    keys.pointerDown(mouse, keysX, 180, 0, place, typed);  // between «Вверх» and «Вниз»
    EXPECT_TRUE(typed.empty());

    OnScreenKeys hidden;
    hidden.pointerDown(mouse, keysX, upY, 0, place, typed);
    EXPECT_TRUE(typed.empty());
}

TEST_F(OnScreenKeysTest, TheHeldKeyIsDrawnPressedTheOthersNot) {
    std::vector<std::uint8_t> idle, pressed;
    drawKeys(place, std::nullopt, idle);
    drawKeys(place, ScreenKey::down, pressed);
    ASSERT_EQ(idle.size(), std::size_t(place.strip.w) * std::size_t(place.strip.h));
    ASSERT_EQ(pressed.size(), idle.size());
    // A pixel of each key's face left of its label.
    for (std::size_t i = 0; i < place.keys.size(); ++i) {
        const Box& key = place.keys[i];
        const std::size_t at = std::size_t(key.y + key.h / 2 - place.strip.y) * std::size_t(place.strip.w) +
                               std::size_t(key.x + 2 - place.strip.x);
        if (screenKeys[i] == ScreenKey::down)
            EXPECT_NE(pressed[at], idle[at]) << "key " << i;
        else
            EXPECT_EQ(pressed[at], idle[at]) << "key " << i;
    }
}

}  // namespace
}  // namespace mishen
