// Every screen in every language. The texts placed in boxes (display/TextBox)
// stand as their boxes lay them out, lines broken within the box's width, and
// nothing else is in the box's cells; each text fits its box (its rows and
// width). Russian is in the tables too: its places are the tables'. The
// prompt under a screen stands at its place, alone on its row.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/Font.h"
#include "display/TextBox.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"
#include "support/Rig.h"
#include "system/Keys.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

struct Placed {
    int row;                  // as shown while the screen waits (after the prompt's scroll)
    int column;               // of the Russian text
    int areaFirst, areaLast;  // the columns the text may take, blank but for it
    Message text;
};

struct ScreenTexts {
    LessonScreen screen;
    const char* name;
    std::vector<Placed> texts;
};

// A text as the grid keeps it: one byte a cell, the lead byte for a letter
// beyond the code page; the V0 symbol's place (symbolStandIn) blank.
constexpr std::string_view symbolStandIn = "###";
std::string gridOf(std::string_view text) {
    std::string cells;
    for (std::size_t at = 0; at < text.size(); at += cellBytes(text, at)) cells += text[at];
    for (std::size_t at = cells.find(symbolStandIn); at != std::string::npos;
         at = cells.find(symbolStandIn, at))
        cells.replace(at, symbolStandIn.size(), std::string(symbolStandIn.size(), ' '));
    return cells;
}
std::string gridCells(Message message) { return gridOf(screenText(message)); }

const std::vector<ScreenTexts>& screens() {
    static const std::vector<ScreenTexts> table = {
        {LessonScreen::fullStatement, "full", {{30, 23, 1, 80, Message::returnPrompt}}},
        {LessonScreen::shortStatement, "short", {{27, 23, 1, 80, Message::returnPrompt}}},
        {LessonScreen::solution, "solution", {{30, 23, 1, 80, Message::returnPrompt}}},
    };
    return table;
}

void expectPlaced(const Display& display, const Placed& p, std::string_view where) {
    const std::string cells = gridCells(p.text);
    const int last = p.column + int(cells.size()) - 1;
    EXPECT_GE(p.column, p.areaFirst) << where << " row " << p.row << ": starts before its area";
    EXPECT_LE(last, p.areaLast) << where << " row " << p.row << ": runs past its area";
    if (p.column < p.areaFirst || last > p.areaLast) return;
    std::string area(std::size_t(p.areaLast - p.areaFirst + 1), ' ');
    area.replace(std::size_t(p.column - p.areaFirst), cells.size(), cells);
    const std::string_view shown =
        display.printedText(p.row).substr(std::size_t(p.areaFirst - 1), area.size());
    EXPECT_EQ(shown, area) << where << " row " << p.row;
}

TEST(Languages, ThePromptUnderAScreenStandsInItsPlaceInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        for (const ScreenTexts& screen : screens()) {
            setLanguage(language);
            const std::string where = std::string(languageCode(language)) + " " + screen.name;
            Rig rig;
            bool looked = false;
            rig.platform.then([&] {
                looked = true;
                for (const Placed& p : screen.texts) expectPlaced(rig.display, p, where);
                rig.platform.stop();
            });
            rig.lesson.startScreen(screen.screen);
            rig.runLesson();
            EXPECT_TRUE(looked) << where;
        }
    }
    setLanguage(0);
}

// Which of a data screen label's parts a box holds: its words, or the
// symbol and "=" of its last three cells.
enum class Part { whole, words, symbol };

struct Boxed {
    TextBox box;                 // as printed, before the prompt's scroll
    std::vector<Message> texts;  // more than one: each from the row after the one before
    // Slots of its own (numbers, written in the language's notation), over the lesson's.
    std::vector<std::pair<std::string_view, std::string>> slots = {};
    Part part = Part::whole;
};

// When the screen is looked at: while it waits for a key, a second in (the
// title's stars drawn over its texts, which the grid keeps; the
// demonstration's own shots), 40 seconds in (the learner's), or a second
// after F3.
enum class Reach { atOnce, aSecondIn, fortySecondsIn, inTheProblemsScale };

struct BoxedScreen {
    LessonScreen screen;
    const char* name;
    Reach reach;
    int scrolled;  // rows the prompt's line break on row 30 moved the screen up
    std::vector<Boxed> texts;
};

// The text with its own slots and the lesson's numbers: t1 = √(2·2880/9.8) =
// 24.24 s, t2 = 4230/(180·cos 34.25°) = 28.43 s, the least speed
// √(4230² + 2880²)/24.24 = 211.08 m/s. The shell comes too late: the verdict
// is a miss.
std::string lessonText(const Boxed& boxed) {
    std::string text;
    for (const Message message : boxed.texts) {
        std::string one(screenText(message));
        for (const auto& [name, value] : boxed.slots) one = filled(one, {{name, localNumber(value)}});
        text += (text.empty() ? "" : "\n") + filled(one, {{"h", "2880"},
                                                          {"L", "4230"},
                                                          {"v0", "180"},
                                                          {"v0Symbol", std::string(symbolStandIn)},
                                                          {"g", localNumber("9.8")},
                                                          {"t1", localNumber("24.2")},
                                                          {"t2", localNumber("28.4")},
                                                          {"least", localNumber("211.1")}});
    }
    if (boxed.part == Part::whole) return text;
    std::size_t symbol = 0;
    for (std::size_t cell = 3; cell < cellCount(text); ++cell) symbol += cellBytes(text, symbol);
    if (boxed.part == Part::symbol) return text.substr(symbol);
    const std::size_t words = text.find_last_not_of(' ', symbol - 1);
    return text.substr(0, words + 1);
}

// A box centred where the Russian text at the column was centred by hand: the
// middle of its cells is the box's, the box as wide as the screen lets it be.
TextBox centredOn(int row, int russianColumn, Message text) {
    return {row, 1, 2 * (russianColumn - 1) + int(cellCount(screenText(text, 0))), 1, Align::centre};
}

// The text fits its box, and the box's rows (shown `scrolled` rows higher)
// hold its lines where layOut places them and blanks elsewhere.
void expectInBox(const Display& display, std::string_view text, const TextBox& box, std::string_view where,
                 int scrolled = 0) {
    EXPECT_TRUE(fitsBox(text, box)) << where << " row " << box.row << ": does not fit its box";
    std::vector<std::string> rows(std::size_t(box.rows), std::string(std::size_t(box.width), ' '));
    for (const PlacedLine& line : layOut(text, box)) {
        const int row = line.row - box.row;
        const std::string cells = gridOf(line.text);
        if (row >= box.rows || line.column - box.column + int(cells.size()) > box.width)
            return;  // said above
        rows[std::size_t(row)].replace(std::size_t(line.column - box.column), cells.size(), cells);
    }
    for (int row = 0; row < box.rows; ++row) {
        const int shownRow = box.row + row - scrolled;
        EXPECT_EQ(display.printedText(shownRow).substr(std::size_t(box.column - 1), std::size_t(box.width)),
                  rows[std::size_t(row)])
            << where << " row " << shownRow;
    }
}

const std::vector<BoxedScreen>& boxedScreens() {
    static const std::vector<BoxedScreen> table = {
        // Within the double frame, whose inner lines are at pixels 132-482 and
        // 142-304: columns 18-60, rows 10-19.
        {LessonScreen::fullStatement,
         "full",
         Reach::atOnce,
         1,
         {{{10, 18, 43, 10, Align::left}, {Message::fullStatement}}}},
        // Left of the separator at pixel 100: columns 1-12, the speed and the
        // sought angle after their symbols.
        {LessonScreen::shortStatement,
         "short",
         Reach::atOnce,
         0,
         {
             {{1, 1, 12, 1, Align::left}, {Message::shortGiven}},
             {{2, 1, 12, 1, Align::left}, {Message::shortHeight}},
             {{3, 1, 12, 1, Align::left}, {Message::shortDistance}},
             {{4, 4, 9, 1, Align::left}, {Message::shortSpeed}},
             {{7, 4, 9, 1, Align::left}, {Message::shortSought}},
         }},
        // The words between the formulas to the screen's edge; on row 25 up
        // to the formula at column 39; the verdict into the rows above the prompt.
        {LessonScreen::solution,
         "solution",
         Reach::atOnce,
         1,
         {
             {{12, 10, 71, 1, Align::left}, {Message::solutionBomb}},
             {{13, 10, 71, 1, Align::left}, {Message::solutionShell}},
             {{14, 10, 71, 1, Align::left}, {Message::solutionMeeting}},
             {{24, 10, 71, 1, Align::left}, {Message::solutionCheck}},
             {{25, 10, 28, 1, Align::left}, {Message::solutionShellTime}},
             {{25, 39, 42, 1, Align::left}, {Message::solutionShellTimeFormula}},
             {{26, 10, 71, 4, Align::left}, {Message::solutionMisses, Message::solutionLeastSpeed}},
         }},
        // The title and the speed centred within the info box's frame (pixels
        // 5-190: columns 2-23); the key lines right of it to the screen's
        // edge; the line under the gun, which the ALFA line's 18 cells cover.
        {LessonScreen::demonstration,
         "demo",
         Reach::aSecondIn,
         0,
         {
             {{1, 2, 22, 1, Align::centre}, {Message::demoTitle}},
             {{3, 2, 22, 1, Align::centre}, {Message::demoSpeed}},
             {{1, 30, 51, 1, Align::left}, {Message::sceneKeys}},
             {{2, 40, 41, 1, Align::left}, {Message::sceneFireKey}},
             {{28, 14, 18, 1, Align::left}, {Message::demoAimLine}},
         }},
        {LessonScreen::demonstration,
         "demo, shooting",
         Reach::fortySecondsIn,
         0,
         {{{1, 2, 22, 1, Align::centre}, {Message::demoShootingTitle}}}},
        // The problem's scale (F3): its key lines over the lesson's, its
        // heading centred within the info box's frame.
        {LessonScreen::demonstration,
         "scale",
         Reach::inTheProblemsScale,
         0,
         {
             {{1, 30, 51, 1, Align::left}, {Message::scaleKeys}},
             {{2, 30, 51, 1, Align::left}, {Message::scaleValueKeys}},
             {{1, 2, 22, 1, Align::centre}, {Message::scaleHeading}},
         }},

        {LessonScreen::title,
         "title",
         Reach::aSecondIn,
         0,
         {
             {centredOn(6, 27, Message::titleWork), {Message::titleWork}},
             {centredOn(8, 24, Message::titleTopic), {Message::titleTopic}},
             {centredOn(10, 24, Message::titleTopicEnd), {Message::titleTopicEnd}},
             {centredOn(12, 29, Message::titlePupil), {Message::titlePupil}},
             {centredOn(14, 33, Message::titleProgram), {Message::titleProgram}},
             {centredOn(16, 33, Message::titleFreeSoftware), {Message::titleFreeSoftware}},
             {centredOn(18, 35, Message::titleTeacher), {Message::titleTeacher}},
             {centredOn(20, 25, Message::titlePurpose), {Message::titlePurpose}},
             {centredOn(22, 27, Message::titleForPupils), {Message::titleForPupils}},
             {centredOn(28, 24, Message::titlePressEnter), {Message::titlePressEnter}},
         }},
        // The key line over the frame, centred on the Russian one's middle
        // (column 41), with the blank row under it; the entries within the
        // frame's right column (pixels 210-370), from column 30 to 45, a
        // blank cell before the line at 370.
        {LessonScreen::menu,
         "menu",
         Reach::atOnce,
         0,
         {
             {{1, 2, 79, 2, Align::centre}, {Message::menuKeys}},
             {{10, 30, 16, 1}, {Message::menuFullStatement}},
             {{12, 30, 16, 1}, {Message::menuShortStatement}},
             {{14, 30, 16, 1}, {Message::menuSolution}},
             {{16, 30, 16, 1}, {Message::menuDemonstration}},
             {{18, 30, 16, 1}, {Message::menuExit}},
         }},
        // The frame's pixels 170-450: columns 23-56, the question centred
        // in them.
        {LessonScreen::exitConfirmation,
         "exit",
         Reach::atOnce,
         0,
         {
             {{9, 23, 34, 1, Align::centre}, {Message::exitQuestion}},
             {{11, 25, 32, 1}, {Message::exitYes}},
             {{13, 25, 32, 1}, {Message::exitNo}},
         }},
        // A label's words end a blank before its symbol (columns 42-44, just
        // before the value), the shell speed's a blank before V0 (columns
        // 40-43), with the blank row under them to wrap into; the unit before
        // the range; the range and «По умолчанию» a blank cell before the
        // frame's inner line at pixel 600 (column 76).
        {LessonScreen::problemData,
         "data",
         Reach::atOnce,
         0,
         {
             {{1, 4, 77, 1}, {Message::dataKeys}},
             {{2, 4, 77, 2}, {Message::dataKeysEsc}},
             {centredOn(5, 34, Message::dataTitle), {Message::dataTitle}},
             {{9, 13, 28, 2}, {Message::dataHeight}, {}, Part::words},
             {{11, 13, 28, 2}, {Message::dataDistance}, {}, Part::words},
             {{13, 13, 26, 2}, {Message::dataShellSpeed}, {}, Part::words},
             {{15, 13, 28, 2}, {Message::dataGravity}, {}, Part::words},
             {{9, 42, 3, 1}, {Message::dataHeight}, {}, Part::symbol},
             {{11, 42, 3, 1}, {Message::dataDistance}, {}, Part::symbol},
             {{13, 42, 3, 1}, {Message::dataShellSpeed}, {}, Part::symbol},
             {{15, 42, 3, 1}, {Message::dataGravity}, {}, Part::symbol},
             {{9, 52, 6, 1}, {Message::unitMetre}},
             {{11, 52, 6, 1}, {Message::unitMetre}},
             {{13, 52, 6, 1}, {Message::unitMetrePerSecond}},
             {{15, 52, 6, 1}, {Message::unitAcceleration}},
             {{9, 59, 16, 1}, {Message::valueRange}, {{"least", "100"}, {"most", "9990"}}},
             {{11, 59, 16, 1}, {Message::valueRange}, {{"least", "100"}, {"most", "9990"}}},
             {{13, 59, 16, 1}, {Message::valueRange}, {{"least", "10"}, {"most", "990"}}},
             {{15, 59, 16, 1}, {Message::valueRange}, {{"least", "1.0"}, {"most", "25.0"}}},
             {{18, 13, 62, 1}, {Message::dataDefaults}},
         }},
        // The labels run up to the "=" before the value (column 44); the
        // problem's line about column 41; the marks and «Показать решение» a
        // blank cell before the frame's inner line.
        {LessonScreen::selfCheck,
         "check",
         Reach::atOnce,
         0,
         {
             {{1, 4, 77, 1}, {Message::checkKeys}},
             {{2, 4, 77, 1}, {Message::checkKeysVerdict}},
             {centredOn(4, 34, Message::checkTitle), {Message::checkTitle}},
             {{6, 2, 79, 1, Align::centre},
              {Message::checkProblem},
              {{"h", "2880"}, {"L", "4230"}, {"v0", "180"}, {"g", "9.8"}}},
             {{9, 13, 31, 1}, {Message::checkAngle}},
             {{11, 13, 31, 1}, {Message::checkFallTime}},
             {{13, 13, 31, 1}, {Message::checkFlightTime}},
             {{15, 13, 31, 1}, {Message::checkMeets}},
             {{17, 13, 31, 1}, {Message::checkLastEither}},
             {{11, 54, 4, 1}, {Message::unitSecond}},
             {{13, 54, 4, 1}, {Message::unitSecond}},
             {{21, 13, 62, 1}, {Message::checkShowSolution}},
         }},
    };
    return table;
}

TEST(Languages, TextsInBoxesStandWhereTheirBoxesPlaceThemInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        for (const BoxedScreen& screen : boxedScreens()) {
            setLanguage(language);
            const std::string where = std::string(languageCode(language)) + " " + screen.name;
            Rig rig;
            bool looked = false;
            const auto look = [&] {
                looked = true;
                for (const Boxed& boxed : screen.texts)
                    expectInBox(rig.display, lessonText(boxed), boxed.box, where, screen.scrolled);
                rig.platform.stop();
            };
            switch (screen.reach) {
                case Reach::atOnce: rig.platform.then(look); break;
                case Reach::aSecondIn: rig.platform.after(1).then(look); break;
                case Reach::fortySecondsIn: rig.platform.after(40).then(look); break;
                case Reach::inTheProblemsScale:
                    rig.platform.after(1).type(keys::f3).after(1).then(look);
                    break;
            }
            rig.lesson.startScreen(screen.screen);
            rig.runLesson();
            EXPECT_TRUE(looked) << where;
        }
    }
    setLanguage(0);
}

// Texts stacked under the form's frame from the row: each of up to two rows,
// the next from the row after the last line of the one before; each box as
// far as its lines go, the last one's with its spare row.
void expectStacked(const Display& display, int row, const std::vector<std::string>& texts,
                   std::string_view where) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextBox room = {row, 13, 68, 2};
        EXPECT_TRUE(fitsBox(texts[i], room)) << where << " row " << row << ": does not fit its box";
        const int lines = int(layOut(texts[i], room).size());
        expectInBox(display, texts[i], {row, 13, 68, i + 1 == texts.size() ? 2 : lines}, where);
        row += lines;
    }
}

// The notes under the data screen's frame from row 22: a refused value, then
// why a move or Enter waits.
TEST(Languages, TheDataScreensRefusalAndWhatWaitsStandUnderTheFrameInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        const std::string where = std::string(languageCode(language)) + " data";
        // h=50 is out of its range; g emptied is a number missing.
        const std::string heightRefused = fontText(
            fieldRefusal(ProblemField::height, "h", "50", ValueFault::outOfRange, Wording::lesson) + ".");
        const std::string gravityRefused =
            fontText(fieldRefusal(ProblemField::gravity, "g", "", ValueFault::empty, Wording::lesson) + ".");
        Rig rig;
        rig.platform.type("5").type("0").type(keys::down).then([&] {
            expectStacked(rig.display, 22, {heightRefused, std::string(screenText(Message::dataWaitsField))},
                          where);
        });
        rig.platform.type("0").type(keys::down).type(keys::down).type(keys::down);
        rig.platform.type("\b").type("\b").type("\b").type(keys::enter).then([&] {
            expectStacked(rig.display, 22, {gravityRefused, std::string(screenText(Message::dataWaitsEnter))},
                          where);
            rig.platform.stop();
        });
        rig.lesson.startScreen(LessonScreen::problemData);
        rig.runLesson();
        EXPECT_TRUE(rig.platform.scriptDone()) << where;
    }
    setLanguage(0);
}

// The self-check once marked: each answer's mark right of its unit, the last
// label and unit as the verdict says, and under the frame from row 23 the
// score, what to do about the wrong answers, and a note on a refused key.
TEST(Languages, TheSelfChecksMarksScoreAndNotesStandInTheirBoxesInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        const std::string where = std::string(languageCode(language)) + " check";
        const std::string score = screenText(Message::checkScore, {{"score", "0"}});
        const std::string correct(screenText(Message::checkCorrect));
        Rig rig;
        // «Да» for the lesson's problem, whose shell reaches the bomb's line
        // after the bomb has fallen (5117 m at 180 m/s: 28.4 s, to 24.2 s), is
        // wrong as the empty answers are: none right.
        rig.platform.type(keys::down).type(keys::down).type(keys::down).type(keys::left).type(keys::enter);
        rig.platform.then([&] {
            for (int row : {9, 11, 13, 15, 17})
                expectInBox(rig.display, screenText(Message::checkWrong), {row, 59, 16, 1}, where);
            expectInBox(rig.display, screenText(Message::checkMeetHeight), {17, 13, 31, 1}, where);
            expectInBox(rig.display, screenText(Message::unitMetre), {17, 54, 4, 1}, where);
            expectStacked(rig.display, 23, {score, correct}, where);
        });
        // A decimal separator before any digit of the angle is refused.
        rig.platform.type(keys::up).type(keys::up).type(keys::up).type(".").then([&] {
            const std::string refused = fontText(
                typingRefusal(NumberRule{0, 900, 1}, plainText(Message::checkAngleName), "", '.') + ".");
            expectStacked(rig.display, 23, {score, correct, refused}, where);
            rig.platform.stop();
        });
        rig.lesson.startScreen(LessonScreen::selfCheck);
        rig.runLesson();
        EXPECT_TRUE(rig.platform.scriptDone()) << where;
    }
    setLanguage(0);
}

// The solution's numbers in each language's school notation: a decimal point
// in Russian (as the lesson has always written them) and English, a comma in
// Ukrainian, Belarusian and Kazakh. t1 = √(2·2880/9.8) = 24.24 s, tg = 2880/4230 = 0.68.
TEST(Languages, TheSolutionsNumbersAreWrittenInTheLanguagesNotation) {
    const std::vector<std::string_view> separators = {".", ".", ",", ",", ","};
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        Rig rig;
        const std::string comma(separators[language]);
        rig.platform.then([&] {
            const std::string_view row = rig.display.printedText(23);
            EXPECT_NE(row.find("g=9" + comma + "8"), std::string_view::npos) << languageCode(language);
            EXPECT_NE(row.find("=24" + comma + "2"), std::string_view::npos) << languageCode(language);
            EXPECT_NE(rig.display.printedText(20).find("=0" + comma + "68"), std::string_view::npos)
                << languageCode(language);
            rig.platform.stop();
        });
        rig.lesson.startScreen(LessonScreen::solution);
        rig.runLesson();
    }
    setLanguage(0);
}

// F6 on the title screen and in the menu shows the texts in the next
// language, the last followed by the first; the choice stays when the menu
// is left and shown again.
TEST(Languages, F6ShowsTheNextLanguageOnTheTitleScreenAndInTheMenu) {
    setLanguage(0);
    Rig rig;
    const auto menuEntryIs = [&](std::size_t language) {
        const std::string cells(screenText(Message::menuFullStatement, language));
        return rig.display.printedText(10).substr(29, cells.size()) == cells;
    };
    std::vector<std::string> seen;
    rig.platform.after(0.5)
        .type(keys::f6)
        .after(0.5)
        .then([&] {
            seen.push_back(std::string(languageCode(currentLanguage())));
            const TextBox workBox = centredOn(6, 27, Message::titleWork);
            EXPECT_EQ(rig.display.printedText(6).find(gridCells(Message::titleWork)),
                      std::size_t(layOut(screenText(Message::titleWork), workBox)[0].column - 1));
        })
        .type(keys::enter)
        .then([&] { EXPECT_TRUE(menuEntryIs(1)); })
        .type(keys::f6)
        .then([&] { EXPECT_TRUE(menuEntryIs(2)); })
        .type(keys::f6)
        .type(keys::f6)
        .type(keys::f6)
        .then([&] {
            EXPECT_TRUE(menuEntryIs(0));
            seen.push_back(std::string(languageCode(currentLanguage())));
            rig.platform.stop();
        });
    rig.lesson.startScreen(LessonScreen::title);
    rig.runLesson();
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "ru"}));
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
