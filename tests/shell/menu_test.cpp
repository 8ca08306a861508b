// The main menu and the exit confirmation, driven by scripted keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/Cp866.h"
#include "platform/headless/HeadlessPlatform.h"
#include "problem/Variant.h"
#include "shell/Lesson.h"
#include "shell/Shell.h"
#include "support/Rig.h"
#include "system/FrameLoop.h"
#include "system/Keys.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

// Byte 26 is the right-pointing arrow glyph, which cellShows looks up in the font by this number.
constexpr unsigned char arrow = 26;

// Takes a copy, since the pixels behind the display go on changing while the script runs. Two
// snapshots then compare byte by byte with ==.
std::vector<std::uint8_t> snapshot(const Display& d) {
    return std::vector<std::uint8_t>(d.pixels(), d.pixels() + screenWidth * screenHeight);
}

// The arrow stands in column 24 of exactly this row among the entry rows.
::testing::AssertionResult arrowOnlyOn(const Display& d, int row, int first, int last) {
    // Entries stand on every second text row, so 10 to 18 visits 10, 12, 14, 16 and 18. The
    // expected row must be one of those visited, or no row is required to show the arrow.
    for (int r = first; r <= last; r += 2) {
        const bool shown = cellShows(d, r, 24, arrow, 15);
        if (r == row && !shown) return ::testing::AssertionFailure() << "no arrow on row " << r;
        // Cell column 24 covers x 184 to 191, and text row r covers y 16 * (r - 1) to 16 * r - 1,
        // so row 10 is y 144 to 159.
        if (r != row && !areaIs(d, 184, 16 * (r - 1), 191, 16 * r - 1, 0))
            return ::testing::AssertionFailure() << "row " << r << " column 24 is not blank";
    }
    return ::testing::AssertionSuccess();
}

// The menu stepped until its script runs out, the menu still waiting for a key.
void runMenu(Rig& rig) {
    EXPECT_EQ(rig.drive(runMainMenu(rig.lesson)), std::nullopt);
    EXPECT_TRUE(rig.platform.scriptDone());
}

TEST(MainMenu, DrawsHelpLineFrameEntriesAndArrow) {
    Rig rig;
    // This look runs from within runMainMenu, once the menu asks for input and has therefore been
    // drawn.
    rig.platform.then([&] {
        const Display& d = rig.display;
        EXPECT_TRUE(textAt(d, 1, 13, cp866("Передвижение по меню - стрелки вверх/вниз, выбор - Enter."), 3));
        // The nine frame lines, brown.
        EXPECT_TRUE(areaIs(d, 170, 130, 370, 130, 6));
        EXPECT_TRUE(areaIs(d, 170, 300, 370, 300, 6));
        EXPECT_TRUE(areaIs(d, 170, 130, 170, 300, 6));
        EXPECT_TRUE(areaIs(d, 370, 130, 370, 300, 6));
        EXPECT_TRUE(areaIs(d, 210, 130, 210, 300, 6));
        // The dividers fall in the gaps between entry rows: row 10 ends at y 159 and row 12 starts
        // at 176, with the line at 165 between them.
        for (int y : {165, 200, 232, 265}) EXPECT_TRUE(areaIs(d, 170, y, 370, y, 6)) << "divider y " << y;
        const char* entries[] = {"Полное условие", "Краткое условие", "Мат. решение", "Демонстрация",
                                 "Выход"};
        // Column 30 starts at x 232, to the right of the vertical line at 210. The text is
        // converted first because textAt gives each byte one cell.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(textAt(d, 10 + 2 * i, 30, cp866(entries[i]), 15));
        EXPECT_TRUE(arrowOnlyOn(d, 10, 10, 18));
        // Inside the compartments left of the texts nothing but the arrow.
        EXPECT_TRUE(areaIs(d, 171, 131, 183, 164, 0));
        // Below the frame and between help line and frame the screen is empty.
        EXPECT_TRUE(areaIs(d, 0, 301, 639, 479, 0));
        // The help line on text row 1 ends at y 15 and the frame starts at y 130.
        EXPECT_TRUE(areaIs(d, 0, 16, 639, 129, 0));
        // The help line uses colour 3 and the frame 6, but the current colour must end up as 15.
        EXPECT_EQ(rig.display.foregroundColour(), 15);
    });
    runMenu(rig);
}

TEST(MainMenu, ArrowMovesTwoRowsAndWrapsAround) {
    struct Case {
        std::vector<std::string> keys;
        int row;
    };
    // The arrow starts on row 10. Up wraps to 18, four Downs reach 10 + 8 = 18, and a fifth wraps
    // back to 10. The last case needs the explicit length 2, because a string built from the bare
    // literal would end at its leading zero byte.
    const Case cases[] = {
        {{keys::up}, 18},
        {{keys::down}, 12},
        {{keys::down, keys::down, keys::down, keys::down}, 18},
        {{keys::up, keys::down}, 10},
        {{keys::down, keys::down, keys::down, keys::down, keys::down}, 10},
        {{keys::escape}, 10},
        {{"a", keys::down, std::string("\0K", 2)}, 12},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case puts the arrow back on row 10 and leaves no keys from the case
        // before.
        Rig rig;
        for (const auto& k : c.keys) rig.platform.type(k);
        rig.platform.then([&] {
            EXPECT_TRUE(arrowOnlyOn(rig.display, c.row, 10, 18)) << "after " << c.keys.size() << " keys";
        });
        runMenu(rig);
    }
}

TEST(MainMenu, EscapeChangesNothing) {
    Rig rig;
    std::vector<std::uint8_t> before;
    // The first look must come before the key in the chain, as it fills the picture that the
    // second one compares with.
    rig.platform.then([&] { before = snapshot(rig.display); }).type(keys::escape).then([&] {
        EXPECT_EQ(before, snapshot(rig.display));
    });
    runMenu(rig);
}

TEST(MainMenu, NoInExitConfirmationReturnsToFullyRedrawnMenu) {
    Rig rig;
    std::vector<std::uint8_t> fresh;
    // Up wraps from row 10 to the exit entry on 18 and Enter opens the question. Down then moves
    // from yes to no, and Enter goes back.
    rig.platform.then([&] { fresh = snapshot(rig.display); })
        .type(keys::up)
        .type(keys::enter)
        .then([&] { EXPECT_TRUE(textAt(rig.display, 9, 25, cp866("Вы действительно хотите выйти?"), 15)); })
        .type(keys::down)
        .type(keys::enter)
        .then([&] {
            EXPECT_TRUE(arrowOnlyOn(rig.display, 10, 10, 18));
            // The question's frame reaches x 450 and the menu's only 370, so a redraw without
            // clearing would leave pixels that this comparison finds.
            EXPECT_EQ(fresh, snapshot(rig.display));
        });
    runMenu(rig);
}

TEST(MainMenu, KeysTypedAheadAreTakenInOrder) {
    Rig rig;
    // Into the exit confirmation, back with "Нет!", then two moves: all typed at once.
    for (const auto& k : {keys::up, keys::enter, keys::up, keys::enter, keys::down, keys::down})
        rig.platform.type(k);
    // After the refusal the arrow starts again on row 10, so two Downs give 14. A key lost between
    // the two screens would give another result.
    rig.platform.then([&] { EXPECT_TRUE(arrowOnlyOn(rig.display, 14, 10, 18)); });
    runMenu(rig);
}

// F4 opens «ПРОВЕРЬ СЕБЯ»; Esc brings the menu back, and the answers stay
// for the next visit until the problem changes.
TEST(MainMenu, F4OpensTheSelfCheckWhoseAnswersStayUntilTheProblemChanges) {
    Rig rig;
    rig.platform.type(keys::f4).then(
        [&] { EXPECT_TRUE(textAt(rig.display, 4, 34, cp866("ПРОВЕРЬ СЕБЯ"), 15)); });
    rig.platform.type("3").type("4").type(keys::escape).then([&] {
        EXPECT_TRUE(arrowOnlyOn(rig.display, 10, 10, 18));
    });
    rig.platform.type(keys::f4).then([&] { EXPECT_TRUE(textAt(rig.display, 9, 45, "34_", 14)); });
    rig.platform.type(keys::escape).then([&] {
        EXPECT_EQ(rig.lesson.selfCheckSheet().texts[0], "34");
        rig.lesson.setProblem(variantChoice(7));
        EXPECT_EQ(rig.lesson.selfCheckSheet().texts[0], "");
    });
    runMenu(rig);
}

TEST(ExitConfirmation, DrawsQuestionAnswersFrameAndArrowOnYes) {
    Rig rig;
    rig.platform.then([&] {
        const Display& d = rig.display;
        EXPECT_TRUE(textAt(d, 9, 25, cp866("Вы действительно хотите выйти?"), 15));
        EXPECT_TRUE(textAt(d, 11, 25, cp866("Да!"), 15));
        EXPECT_TRUE(textAt(d, 13, 25, cp866("Нет!"), 15));
        EXPECT_TRUE(areaIs(d, 170, 120, 450, 120, 6));
        EXPECT_TRUE(areaIs(d, 170, 220, 450, 220, 6));
        EXPECT_TRUE(areaIs(d, 170, 150, 450, 150, 6));
        EXPECT_TRUE(areaIs(d, 170, 120, 170, 220, 6));
        EXPECT_TRUE(areaIs(d, 450, 120, 450, 220, 6));
        // No vertical divider: between the frame's left side and the arrow column, blank.
        EXPECT_TRUE(areaIs(d, 171, 151, 183, 219, 0));
        EXPECT_TRUE(arrowOnlyOn(d, 11, 11, 13));
    });
    EXPECT_EQ(rig.drive(confirmExit(rig.display, rig.context)), std::nullopt);
}

TEST(ExitConfirmation, UpAndDownToggleAndEscapeChangesNothing) {
    struct Case {
        std::vector<std::string> keys;
        int row;
    };
    const Case cases[] = {
        {{keys::up}, 13},           {{keys::down}, 13},
        {{keys::up, keys::up}, 11}, {{keys::down, keys::up}, 11},
        {{keys::escape}, 11},       {{keys::up, keys::escape}, 13},
    };
    for (const auto& c : cases) {
        Rig rig;
        for (const auto& k : c.keys) rig.platform.type(k);
        rig.platform.then([&] { EXPECT_TRUE(arrowOnlyOn(rig.display, c.row, 11, 13)); });
        EXPECT_EQ(rig.drive(confirmExit(rig.display, rig.context)), std::nullopt);
    }
}

TEST(ExitConfirmation, YesClearsTheScreenAndConfirms) {
    Rig rig;
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(confirmExit(rig.display, rig.context)), true);
    EXPECT_TRUE(areaIs(rig.display, 0, 0, 639, 479, 0));
}

TEST(ExitConfirmation, NoReturnsToTheCaller) {
    Rig rig;
    rig.platform.type(keys::down).type(keys::enter);
    EXPECT_EQ(rig.drive(confirmExit(rig.display, rig.context)), false);
    EXPECT_TRUE(rig.platform.scriptDone());
}

TEST(MainMenu, YesFromTheMenuEndsTheProgram) {
    Rig rig;
    rig.platform.type(keys::up).type(keys::enter).type(keys::enter);
    EXPECT_EQ(rig.drive(runMainMenu(rig.lesson)), ScreenEnd::programEnds);
}

// The demonstration made with the lesson has the empty crater table of 23
// rows, and every run starts with it empty again, whatever the last run left.
TEST(ProgramStart, CreatesTheEmptyCraterTable) {
    Rig rig;
    const auto empty = [&] {
        EXPECT_EQ(rig.run.craterCount, 0);
        for (const Crater& row : rig.run.craterTable) {
            EXPECT_EQ(row.x, 0.0f);
            EXPECT_EQ(row.size, 0.0f);
        }
    };
    EXPECT_EQ(craterLimit, 22);
    EXPECT_EQ(rig.run.craterTable.size(), 23u);
    rig.platform.type(keys::enter);       // leaves the title screen at once
    EXPECT_TRUE(rig.runLesson().closed);  // the menu waits for a key
    empty();
    rig.run.craterTable[3].size = 7;
    rig.run.craterCount = 2;
    rig.demonstration.startRun();
    empty();
}

TEST(StopMessage, ShowsTheFaultAndWaitsForAKey) {
    Rig rig;
    rig.platform
        .then([&] {
            EXPECT_TRUE(textAt(rig.display, 28, 1, "Illegal function call", 15));
            EXPECT_TRUE(textAt(rig.display, 29, 1, "Hit any key to return to system", 15));
        })
        .type("x");
    EXPECT_EQ(rig.drive(showStopMessage(rig.display, rig.context, illegalFunctionCall)), 1);
    EXPECT_TRUE(rig.platform.scriptDone());
}

}  // namespace
}  // namespace mishen::test

namespace mishen::test {
namespace {

TEST(Program, YesEndsWithStatusZero) {
    Rig rig;
    for (const auto& k : {keys::enter, keys::up, keys::enter, keys::enter}) rig.platform.type(k);
    const FramesEnd end = rig.runLesson();
    EXPECT_FALSE(end.closed);
    EXPECT_EQ(end.status, 0);
    EXPECT_TRUE(areaIs(rig.display, 0, 0, 639, 479, 0));
}

// A platform that fails when the lesson names a new problem: a stop in the
// middle of one of the lesson's steps, deep inside the menu's data screen.
struct FailingPlatform : HeadlessPlatform {
    void nameProblem(const std::string&, const std::string&) override { stopProgram(outOfMemory); }
};

TEST(Program, AStopShowsItsMessageWaitsForAKeyAndEndsWithStatusOne) {
    FailingPlatform platform;
    Lesson lesson{platform};
    bool shown = false;
    platform.type(keys::enter);  // title screen to the menu
    // F2, and a new height accepted: the lesson names its new problem.
    for (const auto& k :
         {keys::f2, std::string("5"), std::string("0"), std::string("0"), std::string("0"), keys::enter})
        platform.type(k);
    platform
        .then([&] {
            shown = textAt(lesson.display(), 28, 1, "Out of memory", 15) &&
                    textAt(lesson.display(), 29, 1, "Hit any key to return to system", 15);
        })
        .type(keys::escape);
    const FramesEnd end = platform.run(lesson);
    EXPECT_FALSE(end.closed);
    EXPECT_EQ(end.status, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(platform.scriptDone());
}

}  // namespace
}  // namespace mishen::test
