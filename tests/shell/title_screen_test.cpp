// The title screen on the fake clock: its texts, the star animation and the
// rules by which the main menu opens.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Cp866.h"
#include "shell/Lesson.h"
#include "shell/Shell.h"
#include "support/Rig.h"
#include "system/Chance.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

constexpr int starDraws = 401 * 3;  // x, y and colour for each star

struct TitleText {
    int row, column;
    const char* text;
};

const TitleText whiteTexts[] = {
    {6, 27, "ЗАЧЕТНАЯ РАБОТА ПО ФИЗИКЕ."},
    {8, 24, "СТРЕЛЬБА ИЗ НЕПОДВИЖНОГО  ОРУДИЯ"},
    {10, 24, "ПО ПАДАЮЩЕЙ С УСКОРЕНИЕМ МИШЕНИ."},
    {12, 29, "УЧЕНИКА     8 КЛАССА Г"},
    {14, 33, "Программа Мишень"},
    {16, 33, "Свободное ПО"},
    {18, 35, "УЧИТЕЛЯ  :"},
    {20, 25, "Учебная программа по физике"},
    {22, 27, "для учеников 8 класса"},
};
const TitleText prompt = {28, 24, "Нажмите <ENTER> для  продолжения"};

bool menuShown(const Display& d) {
    return areaIs(d, 170, 130, 370, 130, 6) &&
           textAt(d, 1, 13, cp866("Передвижение по меню - стрелки вверх/вниз, выбор - Enter."), 3);
}

// A title screen run on a rig, with a generator seeded as the screen seeds its
// own (from the time of day when it starts), so that the test can tell how many
// random numbers the screen has drawn, i.e. how many stars it has drawn.
struct TitleRun {
    Rig rig;
    Chance seeded;

    explicit TitleRun(double timeOfDay = 12 * 3600.0 + 34.56) {
        rig.platform.setTimeOfDay(timeOfDay);
        rig.platform.setIdleLimit(60);
        seeded.seed(float(rig.context.secondsSinceMidnight()));
    }

    // The nth random number of the screen's sequence, counting from 0.
    float nthRandom(int n) const {
        Chance k = seeded;
        for (int i = 0; i < n; ++i) k.unit();
        return k.unit();
    }

    // How many random numbers the screen has drawn so far (-1: not found).
    int drawsSoFar() const {
        Chance peek = rig.context.chance();
        const float a = peek.unit(), b = peek.unit();
        Chance k = seeded;
        float previous = k.unit();
        for (int n = 0; n <= starDraws + 10; ++n) {
            const float next = k.unit();
            if (previous == a && next == b) return n;
            previous = next;
        }
        return -1;
    }

    // The lesson from its title screen on, until the script runs out with
    // the menu waiting for a key.
    void run() {
        rig.lesson.startScreen(LessonScreen::title);
        EXPECT_TRUE(rig.runLesson().closed);
    }
};

// Looks at the screen every 10 ms of fake time: notes when the screen has drawn
// `triggerDraws` random numbers (by default all the stars) and when the menu
// opens; `atTrigger` may add script entries there.
struct Watcher {
    explicit Watcher(TitleRun& t, std::function<void()> at = {}, int draws = starDraws)
        : title(t), atTrigger(std::move(at)), triggerDraws(draws) {}

    TitleRun& title;
    std::function<void()> atTrigger;
    int triggerDraws;
    std::optional<double> triggeredAt, menuAt;
    bool keysLeftAtMenu = false;

    void look() {
        Rig& rig = title.rig;
        if (menuShown(rig.display)) {
            menuAt = rig.platform.lessonNow();
            keysLeftAtMenu = !rig.context.keys().empty();
            return;  // the script runs out; the menu's wait ends the test
        }
        if (!triggeredAt && title.drawsSoFar() == triggerDraws) {
            triggeredAt = rig.platform.lessonNow();
            if (atTrigger) atTrigger();
        }
        rig.platform.after(0.01).then([this] { look(); });
    }
    void start() {
        title.rig.platform.then([this] { look(); });
    }
};

TEST(TitleScreen, TextsAreWhiteAndThePromptCyanBeforeTheFirstStar) {
    TitleRun title;
    // An Enter typed before the start ends the screen at its first look for
    // a key, before the first star: its picture is then what it drew before.
    title.rig.platform.type(keys::enter);
    ASSERT_TRUE(title.rig.drive(showTitleScreen(title.rig.display, title.rig.context)));
    const Display& d = title.rig.display;
    EXPECT_EQ(title.drawsSoFar(), 0);
    for (const auto& t : whiteTexts) EXPECT_TRUE(textAt(d, t.row, t.column, cp866(t.text), 15)) << t.text;
    EXPECT_TRUE(textAt(d, prompt.row, prompt.column, cp866(prompt.text), 3));
    EXPECT_EQ(d.foregroundColour(), 15);
    // Nothing but the texts.
    int textPixels = 0;
    for (const auto& t : whiteTexts)
        textPixels += countColour(d, 8 * (t.column - 1), 16 * (t.row - 1),
                                  8 * (t.column - 1 + int(cp866(t.text).size())) - 1, 16 * t.row - 1, 15);
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 15), textPixels);
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 0) + countColour(d, 0, 0, 639, 479, 15) +
                  countColour(d, 0, 0, 639, 479, 3),
              screenWidth * screenHeight);
}

TEST(TitleScreen, EnterTypedBeforeItStartsOpensTheMenuBeforeTheFirstStar) {
    TitleRun title;
    bool menu = false;
    title.rig.platform.type(keys::enter).then([&] {
        menu = menuShown(title.rig.display);
        EXPECT_EQ(title.drawsSoFar(), 0);
    });
    title.run();
    EXPECT_TRUE(menu);
}

TEST(TitleScreen, StarIsDrawnAtTheRandomPixelInTheRandomColour) {
    TitleRun title;
    bool looked = false;
    // The delay lets the first star be drawn before the look.
    title.rig.platform.after(0.001).then([&] {
        looked = true;
        const Display& d = title.rig.display;
        ASSERT_EQ(title.drawsSoFar(), 3);
        const int x = int(title.nthRandom(0) * 641), y = int(title.nthRandom(1) * 481);
        const int c = int(title.nthRandom(2) * 16);
        // Scale 2 halves the rays of 5 steps to 2 pixels: centre and 8 rays.
        int checked = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const bool onRay = dx == 0 || dy == 0 || dx == dy || dx == -dy;
                const int px = x + dx, py = y + dy;
                if (!onRay || px < 0 || px >= screenWidth || py < 0 || py >= screenHeight) continue;
                EXPECT_TRUE(pixelIs(d, px, py, c)) << "star at (" << x << ", " << y << ")";
                ++checked;
            }
        EXPECT_GT(checked, 0);
    });
    title.run();
    EXPECT_TRUE(looked);
}

TEST(TitleScreen, LettersDuringTheAnimationAreDroppedOnePerStar) {
    TitleRun title;
    Watcher watcher{title};
    int drawsWhenTyped = -1, drawsWhenTaken = -1;
    title.rig.platform.after(1.0)
        .then([&] { drawsWhenTyped = title.drawsSoFar(); })
        .type("a")
        .type("b")
        .type("c")
        .then([&] { drawsWhenTaken = title.drawsSoFar(); });
    watcher.start();
    title.run();
    ASSERT_GT(drawsWhenTyped, 0);
    ASSERT_LT(drawsWhenTyped, starDraws - 9) << "the animation should still run after 1 s";
    // Three more stars took the three letters, and the animation went on.
    EXPECT_EQ(drawsWhenTaken, drawsWhenTyped + 9);
    ASSERT_TRUE(watcher.triggeredAt && watcher.menuAt);
    // None of them was left for the waiting loop or the menu.
    EXPECT_NEAR(*watcher.menuAt - *watcher.triggeredAt, 5.0, 0.1);
    EXPECT_FALSE(watcher.keysLeftAtMenu);
}

TEST(TitleScreen, AnimationLastsAFewSecondsOfRealPauses) {
    TitleRun title;
    Watcher watcher{title};
    watcher.start();
    title.run();
    ASSERT_TRUE(watcher.triggeredAt);
    EXPECT_GT(*watcher.triggeredAt, 1.0);
    EXPECT_LT(*watcher.triggeredAt, 10.0);
}

TEST(TitleScreen, AfterTheStarsTheMenuOpensByTheWaitingRules) {
    struct Case {
        const char* name;
        int triggerDraws;  // when the script below is added
        std::function<void(HeadlessPlatform&)> script;
        double menuAfter;  // seconds after the trigger
    };
    const Case cases[] = {
        {"no key for 5 s", starDraws, [](HeadlessPlatform&) {}, 5},
        {"a letter restarts the wait", starDraws, [](HeadlessPlatform& p) { p.after(2).type("q"); }, 7},
        {"two letters restart it twice", starDraws,
         [](HeadlessPlatform& p) { p.after(2).type("q").after(4).type("w"); }, 11},
        {"an extended key restarts the wait", starDraws,
         [](HeadlessPlatform& p) { p.after(1).type(keys::up); }, 6},
        {"a shift press opens it at once", starDraws, [](HeadlessPlatform& p) { p.after(2).pressShift(); },
         2},
        {"Enter opens it at once", starDraws, [](HeadlessPlatform& p) { p.after(2).type(keys::enter); }, 2},
        // Typed before the last star: its poll takes the first key, the others
        // are still queued when the stars end. They are taken one per pass, each
        // after a full wait, since a key already waiting does not end one.
        {"two queued letters take three waits", starDraws - 3,
         [](HeadlessPlatform& p) { p.type("x").type("y").type("z"); }, 15},
        {"a queued Enter takes one wait", starDraws - 3,
         [](HeadlessPlatform& p) { p.type("x").type(keys::enter); }, 5},
    };
    for (const auto& c : cases) {
        TitleRun title;
        Watcher watcher{title, [&] { c.script(title.rig.platform); }, c.triggerDraws};
        watcher.start();
        title.run();
        ASSERT_TRUE(watcher.triggeredAt && watcher.menuAt) << c.name;
        EXPECT_NEAR(*watcher.menuAt - *watcher.triggeredAt, c.menuAfter, 0.1) << c.name;
        EXPECT_FALSE(watcher.keysLeftAtMenu) << c.name;
    }
}

TEST(TitleScreen, EachStartShowsADifferentSky) {
    std::vector<std::vector<std::uint8_t>> skies;
    for (double timeOfDay : {8 * 3600.0 + 0.25, 8 * 3600.0 + 0.26}) {
        TitleRun title(timeOfDay);
        std::vector<std::uint8_t> sky;
        Watcher watcher{title, [&] {
                            const auto* p = title.rig.display.pixels();
                            sky.assign(p, p + screenWidth * screenHeight);
                        }};
        watcher.start();
        title.run();
        ASSERT_FALSE(sky.empty());
        skies.push_back(sky);
    }
    EXPECT_NE(skies[0], skies[1]);
}

}  // namespace
}  // namespace mishen::test
