// The on-screen keys: the codes they queue, when held keys repeat, and what a
// sliding, lifting or second pointer does, and the classroom controls among
// them. The keys sit as a 640 x 480 window lays them out: a column from
// (512, 10), each key 116 x 25 pixels, 31 apart.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Font.h"
#include "platform/sdl/OnScreenKeys.h"
#include "platform/sdl/OnScreenKeysDrawing.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

using Key = ScreenKey;

constexpr int keysX = 600;
// The middle of each key, in screenKeys order.
constexpr int keyY(int index) { return 10 + 31 * index + 12; }
constexpr int upY = keyY(0), downY = keyY(1), enterY = keyY(2), escapeY = keyY(3);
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
    std::vector<ScreenKey> typed;
};

TEST_F(OnScreenKeysTest, EachKeyStandsForItsCodeOrItsControl) {
    const std::string none;
    const struct {
        Key key;
        std::string code;
        std::optional<ClassroomControl> control;
    } cases[] = {
        {Key::up, std::string("\x00\x48", 2), std::nullopt},
        {Key::down, std::string("\x00\x50", 2), std::nullopt},
        {Key::enter, "\x0d", std::nullopt},
        {Key::escape, "\x1b", std::nullopt},
        {Key::scale, std::string("\x00\x3d", 2), std::nullopt},    // F3
        {Key::problem, std::string("\x00\x3c", 2), std::nullopt},  // F2
        {Key::check, std::string("\x00\x3e", 2), std::nullopt},    // F4
        {Key::pause, none, ClassroomControl::pause},
        {Key::step, none, ClassroomControl::step},
        {Key::slower, none, ClassroomControl::slower},
        {Key::faster, none, ClassroomControl::faster},
        {Key::fullscreen, none, ClassroomControl::fullscreen},
        {Key::snapshot, none, ClassroomControl::snapshot},
        {Key::help, none, ClassroomControl::help},
        {Key::language, std::string("\x00\x40", 2), std::nullopt},  // F6
    };
    ASSERT_EQ(std::size(cases), screenKeys.size());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        typed.clear();
        keys.pointerDown(mouse, keysX, keyY(i), 0, place, typed);
        keys.pointerUp(mouse);
        EXPECT_EQ(typed, std::vector<Key>{c.key}) << "key at y " << keyY(i);
        EXPECT_EQ(keyCode(c.key), c.code) << "key " << i;
        EXPECT_EQ(keyControl(c.key), c.control) << "key " << i;
    }
}

// The data screen's keys at 640 x 480: pairs at x 512 and 576, 52 wide,
// rows 48 high and 60 apart from y 6.
TEST_F(OnScreenKeysTest, TheDataScreensKeysTypeDigitsTheCommaAndBackspace) {
    place = layoutWindow(640, 480, true, ScaleMode::fill, KeySet::problemData).keys;
    const auto at = [](int index) { return std::pair{index % 2 ? 602 : 538, 30 + index / 2 * 60}; };
    std::string codes;
    for (int index = 0; index < 16; ++index) {
        typed.clear();
        const auto [x, y] = at(index);
        keys.pointerDown(mouse, x, y, 0, place, typed);
        keys.pointerUp(mouse);
        ASSERT_EQ(typed.size(), 1u) << "key " << index;
        if (index >= 4) codes += keyCode(typed[0]);
    }
    EXPECT_EQ(codes, "1234567890,\b");
    // Backspace repeats while held, as a keyboard's does.
    typed.clear();
    const auto [x, y] = at(15);
    keys.pointerDown(finger, x, y, 0, place, typed);
    holdUntil(0, 0.95);
    EXPECT_EQ(typed, std::vector<Key>(10, Key::backspace));
}

TEST_F(OnScreenKeysTest, SlidingOntoAControlDoesNotCarryItOut) {
    keys.pointerDown(finger, keysX, keyY(5), 0, place, typed);      // «Задача»
    keys.pointerMoved(finger, keysX, keyY(7), 0.1, place, typed);   // «Пауза»
    keys.pointerMoved(finger, keysX, keyY(11), 0.2, place, typed);  // «Во весь экран»
    EXPECT_EQ(typed, std::vector<Key>{Key::problem});
    EXPECT_FALSE(keys.held());
}

TEST_F(OnScreenKeysTest, HeldUpRepeatsAfterFourTenthsThenFifteenASecond) {
    keys.pointerDown(finger, keysX, upY, 0, place, typed);
    holdUntil(0, 0.39);
    EXPECT_EQ(typed.size(), 1u) << "a repeat before 0.4 s";
    // Repeats at 0.4, 0.4 + 1/15, ..., 0.4 + 8/15 (about 0.93 s): nine by 0.95 s.
    holdUntil(0.40, 0.95);
    EXPECT_EQ(typed, std::vector<Key>(10, Key::up));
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
    EXPECT_EQ(typed, (std::vector<Key>{Key::up, Key::down}));
    EXPECT_EQ(keys.held(), ScreenKey::down);
    holdUntil(0.61, 0.61);
    EXPECT_EQ(typed.back(), Key::down) << "the repeat counts from the switch";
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
    EXPECT_EQ(typed, (std::vector<Key>{Key::up, Key::up}));
}

TEST_F(OnScreenKeysTest, PressesBesideTheKeysOrBeforeTheyShowDoNothing) {
    keys.pointerDown(mouse, 300, 200, 0, place, typed);   // the picture
    keys.pointerDown(mouse, keysX, 1, 0, place, typed);   // above «Вверх»
    keys.pointerDown(mouse, keysX, 38, 0, place, typed);  // between «Вверх» and «Вниз»
    keys.pointerDown(mouse, 505, upY, 0, place, typed);   // left of «Вверх»
    EXPECT_TRUE(typed.empty());

    OnScreenKeys hidden;
    hidden.pointerDown(mouse, keysX, upY, 0, place, typed);
    EXPECT_TRUE(typed.empty());
}

TEST_F(OnScreenKeysTest, TheHeldKeyAndPauseWhilePausedAreDrawnPressedTheOthersNot) {
    std::vector<std::uint8_t> idle, pressed, paused;
    drawKeys(place, std::nullopt, false, idle);
    drawKeys(place, ScreenKey::down, false, pressed);
    drawKeys(place, std::nullopt, true, paused);
    ASSERT_EQ(idle.size(), std::size_t(place.strip.w) * std::size_t(place.strip.h));
    ASSERT_EQ(pressed.size(), idle.size());
    // A pixel of each key's face left of its label.
    for (std::size_t i = 0; i < place.keys.size(); ++i) {
        const Box& key = place.keys[i];
        const std::size_t at = std::size_t(key.y + key.h / 2 - place.strip.y) * std::size_t(place.strip.w) +
                               std::size_t(key.x + 2 - place.strip.x);
        EXPECT_EQ(idle[at] != pressed[at], screenKeys[i] == ScreenKey::down) << "key " << i;
        EXPECT_EQ(idle[at] != paused[at], screenKeys[i] == ScreenKey::pause) << "key " << i;
    }
}

// The strip is as wide as the longest label: a language's label longer than
// that would come smaller than the others on large keys.
TEST(OnScreenKeyLabels, NoLanguagesLabelIsLongerThanTheLongestRussianOne) {
    const Message labels[] = {
        Message::screenKeyEnter,    Message::screenKeyScale,  Message::screenKeyProblem,
        Message::screenKeyCheck,    Message::screenKeyPause,  Message::screenKeyStep,
        Message::screenKeySlower,   Message::screenKeyFaster, Message::screenKeyFullscreen,
        Message::screenKeySnapshot, Message::screenKeyHelp,   Message::screenKeyLanguage};
    EXPECT_EQ(cellCount(screenText(Message::screenKeyFullscreen, 0)), std::size_t(longestKeyLabel));
    for (std::size_t language = 0; language < languageCount(); ++language)
        for (const Message label : labels)
            EXPECT_LE(cellCount(screenText(label, language)), std::size_t(longestKeyLabel))
                << languageCode(language) << ": " << plainText(label);
}

TEST_F(OnScreenKeysTest, EveryLabelFitsInsideItsKey) {
    // Each key's label ink (white on the idle face) stays inside the key's
    // frame, for the window as it opens, for Full HD's twice-sized letters and
    // under the picture, in every language.
    for (std::size_t language = 0; language < languageCount(); ++language)
        for (const auto& [width, height] : {std::pair{640, 480}, {1920, 1080}, {480, 640}}) {
            setLanguage(language);
            SCOPED_TRACE(languageCode(language));
            const KeysPlace at = layoutWindow(width, height, true, ScaleMode::fill).keys;
            std::vector<std::uint8_t> strip;
            drawKeys(at, std::nullopt, false, strip);
            for (std::size_t i = 0; i < at.keys.size(); ++i) {
                const Box& key = at.keys[i];
                int ink = 0;
                for (int y = key.y; y < key.y + key.h; ++y)
                    for (int x = key.x; x < key.x + key.w; ++x) {
                        const std::uint8_t colour =
                            strip[std::size_t(y - at.strip.y) * std::size_t(at.strip.w) +
                                  std::size_t(x - at.strip.x)];
                        const bool edge =
                            x < key.x + 2 * at.labelScale || x >= key.x + key.w - 2 * at.labelScale;
                        if (colour == 15) {
                            ++ink;
                            EXPECT_FALSE(edge)
                                << width << "x" << height << " key " << i << ": ink at x " << x;
                        }
                    }
                EXPECT_GT(ink, 0) << width << "x" << height << " key " << i << " has no label";
            }
        }
    setLanguage(0);
}

}  // namespace
}  // namespace mishen
