// The classroom's rules, the same for every platform: which press is a
// control (carried out on the clock, or a request to the platform) and which
// a key for the lesson, what a pause drops, what a step does while paused and
// while the lesson runs, what a held control's repeat does, and the help that
// any press only closes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "system/Classroom.h"

namespace mishen {
namespace {

using Control = ClassroomControl;

// What a press came to.
struct Outcome {
    std::vector<std::string> keys;  // queued for the lesson
    std::uint64_t presses = 0;      // counted for the timed waits
    bool paused = false;
    double speed = 1;
    double lessonSecondsStepped = 0;  // the lesson time the press moved on while paused
    bool fullscreen = false, snapshot = false, stepped = false, helpShown = false;
};

struct RuleCase {
    const char* name;
    bool pausedBefore;
    bool helpBefore;
    Press press;
    Outcome expected;
};

// A key press of the keyboard: its characters and the control it stands for.
Press key(const std::string& characters, std::optional<Control> control = std::nullopt, bool repeat = false) {
    return {characters, control, true, repeat};
}
// A button of the classroom on the screen: no characters, no count.
Press button(Control control) { return {{}, control, false, false}; }

TEST(Classroom, EachPressIsAControlOrAKeyByTheSameRules) {
    constexpr double pass = LessonClock::passSeconds;
    const RuleCase cases[] = {
        {"a letter", false, false, key("a"), {{"a"}, 1}},
        {"a shift key alone", false, false, key(""), {{}, 1}},
        {"a letter while paused", true, false, key("a"), {{}, 0, true}},
        {"an on-screen lesson key while paused", true, false, key("\r"), {{}, 0, true}},
        {"Space", false, false, key(" ", Control::pause), {{}, 0, true}},
        {"Space while paused", true, false, key(" ", Control::pause), {{}, 0, false}},
        {"the full stop while the lesson runs: its own", false, false, key(".", Control::step), {{"."}, 1}},
        {"the full stop while paused: a step",
         true,
         false,
         key(".", Control::step),
         {{}, 0, true, 1, pass, false, false, true}},
        {"«Шаг» while the lesson runs: nothing", false, false, button(Control::step), {{}, 0}},
        {"«Шаг» while paused",
         true,
         false,
         button(Control::step),
         {{}, 0, true, 1, pass, false, false, true}},
        {"F11", false, false, key("", Control::fullscreen), {{}, 0, false, 1, 0, true}},
        {"F12 while paused", true, false, key("", Control::snapshot), {{}, 0, true, 1, 0, false, true}},
        {"minus", false, false, key("-", Control::slower), {{}, 0, false, 0.5}},
        {"plus", false, false, key("+", Control::faster), {{}, 0, false, 2}},
        {"Space held down: its repeat", false, false, key(" ", Control::pause, true), {{}, 0}},
        {"a letter held down: each repeat counts", false, false, key("a", std::nullopt, true), {{"a"}, 1}},
        {"F1", false, false, key("", Control::help), {{}, 0, false, 1, 0, false, false, false, true}},
        {"any key closes the help and does nothing else", false, true, key("\r"), {{}, 0}},
        {"a control closes the help and does nothing else", false, true, key(" ", Control::pause), {{}, 0}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Classroom classroom;
        KeyQueue keys;
        ClassroomRequests requests;
        if (c.pausedBefore) classroom.press(button(Control::pause), 10, keys, requests);
        if (c.helpBefore) classroom.press(button(Control::help), 10, keys, requests);
        const double lessonBefore = classroom.lessonNow(20);
        requests = {};
        classroom.press(c.press, 20, keys, requests);
        Outcome got;
        while (!keys.empty()) got.keys.push_back(keys.pop());
        EXPECT_EQ(got.keys, c.expected.keys);
        EXPECT_EQ(keys.presses(), c.expected.presses);
        EXPECT_EQ(classroom.paused(), c.expected.paused);
        EXPECT_EQ(classroom.clock().speed(), c.expected.speed);
        if (classroom.paused()) {
            EXPECT_NEAR(classroom.lessonNow(20) - lessonBefore, c.expected.lessonSecondsStepped, 1e-12);
        }
        EXPECT_EQ(requests.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(requests.snapshot, c.expected.snapshot);
        EXPECT_EQ(requests.stepped, c.expected.stepped);
        EXPECT_EQ(classroom.helpShown(), c.expected.helpShown);
    }
}

TEST(Classroom, TheSpeedHalvesToAnEighthAndDoublesToEightTimes) {
    Classroom classroom;
    KeyQueue keys;
    ClassroomRequests requests;
    for (int i = 0; i < 5; ++i) classroom.press(key("-", Control::slower), 1, keys, requests);
    EXPECT_EQ(classroom.clock().speed(), 0.125);
    for (int i = 0; i < 8; ++i) classroom.press(key("+", Control::faster), 2, keys, requests);
    EXPECT_EQ(classroom.clock().speed(), 8);
    EXPECT_TRUE(requests.clockChanged);
    EXPECT_TRUE(keys.empty());
    // Eight lesson seconds a real second from here.
    EXPECT_DOUBLE_EQ(classroom.lessonNow(3) - classroom.lessonNow(2), 8);
}

TEST(Classroom, ATouchClosesTheHelpOnlyWhenItIsShown) {
    Classroom classroom;
    KeyQueue keys;
    ClassroomRequests requests;
    EXPECT_FALSE(classroom.touch(requests));
    EXPECT_FALSE(requests.helpChanged);
    classroom.press(button(Control::help), 0, keys, requests);
    ASSERT_TRUE(classroom.helpShown());
    requests = {};
    EXPECT_TRUE(classroom.touch(requests));
    EXPECT_TRUE(requests.helpChanged);
    EXPECT_FALSE(classroom.helpShown());
    EXPECT_EQ(keys.presses(), 0u);
}

}  // namespace
}  // namespace mishen
