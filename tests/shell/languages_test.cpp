// Every screen in every language: each text read back off the screen's text
// grid is the catalogue's, at the Russian text's row, at its column or, for a
// text centred by hand, about the Russian text's middle; and within its area
// (the frame round it, the next field, column 80) nothing else is printed, so
// that no text runs past its place. Russian is in the table too: its places
// are the table's. A screen that places its texts in boxes (display/TextBox)
// shows each as the box lays it out, lines broken within its width, and
// nothing else in the box; each text fits its box.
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

enum class Place { atColumn, keptMiddle };

struct Placed {
    int row;                  // as shown while the screen waits (after the prompt's scroll)
    int column;               // of the Russian text
    int areaFirst, areaLast;  // the columns the text may take, blank but for it
    Message text;
    Place place = Place::atColumn;
};

struct ScreenTexts {
    LessonScreen screen;
    const char* name;
    std::vector<Placed> texts;
};

// The text as the grid keeps it: one byte a cell, the lead byte for a letter
// beyond the code page.
std::string gridCells(std::string_view text) {
    std::string cells;
    for (std::size_t at = 0; at < text.size(); at += cellBytes(text, at)) cells += text[at];
    return cells;
}

// The message's, with the full statement's numbers the lesson's.
std::string gridCells(Message message) {
    return gridCells(screenText(message, {{"h", "2880"}, {"v0", "180"}, {"L", "4230"}}));
}

// The centring rule: the Russian text's middle, to the cell below.
int columnOf(const Placed& p) {
    if (p.place == Place::atColumn) return p.column;
    const int russianCells = int(cellCount(screenText(p.text, 0)));
    return p.column + (russianCells - int(cellCount(screenText(p.text)))) / 2;
}

const std::vector<ScreenTexts>& screens() {
    static const std::vector<ScreenTexts> table = {
        // Rows 10-19 scrolled up by one; the double frame's inner lines at
        // pixels 132 and 482, which the Russian lines already reach.
        {LessonScreen::fullStatement,
         "full",
         {
             {9, 18, 17, 61, Message::fullLine1},
             {10, 18, 17, 61, Message::fullLine2},
             {11, 18, 17, 61, Message::fullLine3},
             {12, 18, 17, 61, Message::fullLine4},
             {13, 18, 17, 61, Message::fullLine5},
             {14, 18, 17, 61, Message::fullLine6},
             {15, 18, 17, 61, Message::fullLine7},
             {16, 18, 17, 61, Message::fullLine8},
             {17, 18, 17, 61, Message::fullLine9},
             {18, 18, 17, 61, Message::fullLine10},
             {30, 23, 1, 80, Message::returnPrompt},
         }},
        // The given values' box ends at pixel 100.
        {LessonScreen::shortStatement,
         "short",
         {
             {1, 1, 1, 12, Message::shortGiven},
             {7, 4, 1, 12, Message::shortSought},
             {27, 23, 1, 80, Message::returnPrompt},
         }},
        {LessonScreen::solution,
         "solution",
         {
             {11, 10, 1, 80, Message::solutionBomb},
             {12, 10, 1, 80, Message::solutionShell},
             {13, 10, 1, 80, Message::solutionMeeting},
             {30, 23, 1, 80, Message::returnPrompt},
         }},
        // The info box is pixels 5-190 wide: columns 1-24.
        {LessonScreen::demonstration,
         "demo",
         {
             {1, 30, 25, 80, Message::sceneKeys},
             {2, 40, 25, 80, Message::sceneFireKey},
             {1, 7, 1, 24, Message::demoTitle},
             {3, 8, 1, 24, Message::demoSpeed},
         }},
    };
    return table;
}

void expectPlaced(const Display& display, const Placed& p, std::string_view where) {
    const std::string cells = gridCells(p.text);
    const int column = columnOf(p);
    const int last = column + int(cells.size()) - 1;
    EXPECT_GE(column, p.areaFirst) << where << " row " << p.row << ": starts before its area";
    EXPECT_LE(last, p.areaLast) << where << " row " << p.row << ": runs past its area";
    if (column < p.areaFirst || last > p.areaLast) return;
    std::string area(std::size_t(p.areaLast - p.areaFirst + 1), ' ');
    area.replace(std::size_t(column - p.areaFirst), cells.size(), cells);
    const std::string_view shown =
        display.printedText(p.row).substr(std::size_t(p.areaFirst - 1), area.size());
    EXPECT_EQ(shown, area) << where << " row " << p.row;
}

TEST(Languages, EveryScreensTextsStandInTheirPlacesInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        for (const ScreenTexts& screen : screens()) {
            setLanguage(language);
            const std::string where = std::string(languageCode(language)) + " " + screen.name;
            Rig rig;
            bool looked = false;
            const auto look = [&] {
                looked = true;
                for (const Placed& p : screen.texts) expectPlaced(rig.display, p, where);
                rig.platform.stop();
            };
            // The title screen and the demonstration are looked at a second in,
            // the title's stars drawn over its texts (the grid keeps the texts).
            if (screen.screen == LessonScreen::title || screen.screen == LessonScreen::demonstration)
                rig.platform.after(1).then(look);
            else
                rig.platform.then(look);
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

// A text in its box: its message, and its slots' values (numbers, written in
// the language's notation).
struct Boxed {
    TextBox box;
    Message text;
    std::vector<std::pair<std::string_view, std::string>> slots = {};
    Part part = Part::whole;
};

struct BoxedScreen {
    LessonScreen screen;
    const char* name;
    std::vector<Boxed> texts;
};

std::string textOf(const Boxed& b) {
    std::string text(screenText(b.text));
    for (const auto& [name, value] : b.slots) text = filled(text, {{name, localNumber(value)}});
    if (b.part == Part::whole) return text;
    std::size_t symbol = 0;
    for (std::size_t cell = 3; cell < cellCount(text); ++cell) symbol += cellBytes(text, symbol);
    if (b.part == Part::symbol) return text.substr(symbol);
    const std::size_t words = text.find_last_not_of(' ', symbol - 1);
    return text.substr(0, words + 1);
}

// A box centred where the Russian text at the column was centred by hand: the
// middle of its cells is the box's, the box as wide as the screen lets it be.
TextBox centredOn(int row, int russianColumn, Message text) {
    return {row, 1, 2 * (russianColumn - 1) + int(cellCount(screenText(text, 0))), 1, Align::centre};
}

// The text fits its box, and the box's rows show its lines where layOut
// places them and blanks elsewhere.
void expectInBox(const Display& display, std::string_view text, const TextBox& box, std::string_view where) {
    EXPECT_TRUE(fitsBox(text, box)) << where << " row " << box.row << ": does not fit its box";
    std::vector<std::string> rows(std::size_t(box.rows), std::string(std::size_t(box.width), ' '));
    for (const PlacedLine& line : layOut(text, box)) {
        if (line.row >= box.row + box.rows) break;
        const std::string cells = gridCells(line.text);
        const std::size_t at = std::size_t(line.column - box.column);
        if (at + cells.size() > std::size_t(box.width)) continue;  // fitsBox has said so
        rows[std::size_t(line.row - box.row)].replace(at, cells.size(), cells);
    }
    for (int r = 0; r < box.rows; ++r)
        EXPECT_EQ(
            display.printedText(box.row + r).substr(std::size_t(box.column - 1), std::size_t(box.width)),
            rows[std::size_t(r)])
            << where << " row " << box.row + r;
}

const std::vector<BoxedScreen>& boxedScreens() {
    static const std::vector<BoxedScreen> table = {
        {LessonScreen::title,
         "title",
         {
             {centredOn(6, 27, Message::titleWork), Message::titleWork},
             {centredOn(8, 24, Message::titleTopic), Message::titleTopic},
             {centredOn(10, 24, Message::titleTopicEnd), Message::titleTopicEnd},
             {centredOn(12, 29, Message::titlePupil), Message::titlePupil},
             {centredOn(14, 33, Message::titleProgram), Message::titleProgram},
             {centredOn(16, 33, Message::titleFreeSoftware), Message::titleFreeSoftware},
             {centredOn(18, 35, Message::titleTeacher), Message::titleTeacher},
             {centredOn(20, 25, Message::titlePurpose), Message::titlePurpose},
             {centredOn(22, 27, Message::titleForPupils), Message::titleForPupils},
             {centredOn(28, 24, Message::titlePressEnter), Message::titlePressEnter},
         }},
        // The key line over the frame, centred on the Russian one's middle
        // (column 41), with the blank row under it; the entries within the
        // frame's right column (pixels 210-370), from column 30 to 45, a
        // blank cell before the line at 370.
        {LessonScreen::menu,
         "menu",
         {
             {{1, 2, 79, 2, Align::centre}, Message::menuKeys},
             {{10, 30, 16, 1}, Message::menuFullStatement},
             {{12, 30, 16, 1}, Message::menuShortStatement},
             {{14, 30, 16, 1}, Message::menuSolution},
             {{16, 30, 16, 1}, Message::menuDemonstration},
             {{18, 30, 16, 1}, Message::menuExit},
         }},
        // The frame's pixels 170-450: columns 23-56, the question centred
        // in them.
        {LessonScreen::exitConfirmation,
         "exit",
         {
             {{9, 23, 34, 1, Align::centre}, Message::exitQuestion},
             {{11, 25, 32, 1}, Message::exitYes},
             {{13, 25, 32, 1}, Message::exitNo},
         }},
        // A label's words end a blank before its symbol (columns 42-44, just
        // before the value), the shell speed's a blank before V0 (columns
        // 40-43), with the blank row under them to wrap into; the unit before
        // the range; the range and «По умолчанию» a blank cell before the
        // frame's inner line at pixel 600 (column 76).
        {LessonScreen::problemData,
         "data",
         {
             {{1, 4, 77, 1}, Message::dataKeys},
             {{2, 4, 77, 2}, Message::dataKeysEsc},
             {centredOn(5, 34, Message::dataTitle), Message::dataTitle},
             {{9, 13, 28, 2}, Message::dataHeight, {}, Part::words},
             {{11, 13, 28, 2}, Message::dataDistance, {}, Part::words},
             {{13, 13, 26, 2}, Message::dataShellSpeed, {}, Part::words},
             {{15, 13, 28, 2}, Message::dataGravity, {}, Part::words},
             {{9, 42, 3, 1}, Message::dataHeight, {}, Part::symbol},
             {{11, 42, 3, 1}, Message::dataDistance, {}, Part::symbol},
             {{13, 42, 3, 1}, Message::dataShellSpeed, {}, Part::symbol},
             {{15, 42, 3, 1}, Message::dataGravity, {}, Part::symbol},
             {{9, 52, 6, 1}, Message::unitMetre},
             {{11, 52, 6, 1}, Message::unitMetre},
             {{13, 52, 6, 1}, Message::unitMetrePerSecond},
             {{15, 52, 6, 1}, Message::unitAcceleration},
             {{9, 59, 16, 1}, Message::valueRange, {{"least", "100"}, {"most", "9990"}}},
             {{11, 59, 16, 1}, Message::valueRange, {{"least", "100"}, {"most", "9990"}}},
             {{13, 59, 16, 1}, Message::valueRange, {{"least", "10"}, {"most", "990"}}},
             {{15, 59, 16, 1}, Message::valueRange, {{"least", "1.0"}, {"most", "25.0"}}},
             {{18, 13, 62, 1}, Message::dataDefaults},
         }},
        // The labels run up to the "=" before the value (column 44); the
        // problem's line about column 41; the marks and «Показать решение» a
        // blank cell before the frame's inner line.
        {LessonScreen::selfCheck,
         "check",
         {
             {{1, 4, 77, 1}, Message::checkKeys},
             {{2, 4, 77, 1}, Message::checkKeysVerdict},
             {centredOn(4, 34, Message::checkTitle), Message::checkTitle},
             {{6, 2, 79, 1, Align::centre},
              Message::checkProblem,
              {{"h", "2880"}, {"L", "4230"}, {"v0", "180"}, {"g", "9.8"}}},
             {{9, 13, 31, 1}, Message::checkAngle},
             {{11, 13, 31, 1}, Message::checkFallTime},
             {{13, 13, 31, 1}, Message::checkFlightTime},
             {{15, 13, 31, 1}, Message::checkMeets},
             {{17, 13, 31, 1}, Message::checkLastEither},
             {{11, 54, 4, 1}, Message::unitSecond},
             {{13, 54, 4, 1}, Message::unitSecond},
             {{21, 13, 62, 1}, Message::checkShowSolution},
         }},
    };
    return table;
}

TEST(Languages, TheTextsOfScreensLaidOutInBoxesStandInTheirBoxesInEachLanguage) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        for (const BoxedScreen& screen : boxedScreens()) {
            setLanguage(language);
            const std::string where = std::string(languageCode(language)) + " " + screen.name;
            Rig rig;
            bool looked = false;
            const auto look = [&] {
                looked = true;
                for (const Boxed& b : screen.texts) expectInBox(rig.display, textOf(b), b.box, where);
                rig.platform.stop();
            };
            // The title screen is looked at a second in, its stars drawn over
            // its texts (the grid keeps the texts).
            if (screen.screen == LessonScreen::title)
                rig.platform.after(1).then(look);
            else
                rig.platform.then(look);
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

// The demonstration in the problem's scale (F3): its key lines right of the
// heading, which ends before them.
TEST(Languages, TheProblemsScaleTextsStandInTheirPlacesInEachLanguage) {
    const std::vector<Placed> texts = {
        {1, 30, 30, 80, Message::scaleKeys},
        {2, 30, 30, 80, Message::scaleValueKeys},
        {1, 4, 1, 29, Message::scaleHeading},
    };
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        const std::string where = std::string(languageCode(language)) + " scale";
        Rig rig;
        bool looked = false;
        rig.platform.after(1).type(keys::f3).after(1).then([&] {
            looked = true;
            for (const Placed& p : texts) expectPlaced(rig.display, p, where);
            rig.platform.stop();
        });
        rig.lesson.startScreen(LessonScreen::demonstration);
        rig.runLesson();
        EXPECT_TRUE(looked) << where;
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
