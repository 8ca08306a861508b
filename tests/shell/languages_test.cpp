// Every screen in every language: each text read back off the screen's text
// grid is the catalogue's, at the Russian text's row, at its column or, for a
// text centred by hand, about the Russian text's middle; and within its area
// (the frame round it, the next field, column 80) nothing else is printed, so
// that no text runs past its place. Russian is in the table too: its places
// are the table's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/Font.h"
#include "display/TextBox.h"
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
// beyond the code page. The full statement's numbers are the lesson's.
std::string gridCells(Message message) {
    const std::string text = screenText(message, {{"h", "2880"}, {"v0", "180"}, {"L", "4230"}});
    std::string cells;
    for (std::size_t at = 0; at < text.size(); ++at) {
        cells += text[at];
        if (std::uint8_t(text[at]) == extraGlyphLead) ++at;
    }
    return cells;
}

// The centring rule: the Russian text's middle, to the cell below.
int columnOf(const Placed& p) {
    if (p.place == Place::atColumn) return p.column;
    const int russianCells = int(cellCount(screenText(p.text, 0)));
    return p.column + (russianCells - int(cellCount(screenText(p.text)))) / 2;
}

const std::vector<ScreenTexts>& screens() {
    static const std::vector<ScreenTexts> table = {
        {LessonScreen::title,
         "title",
         {
             {6, 27, 1, 80, Message::titleWork, Place::keptMiddle},
             {8, 24, 1, 80, Message::titleTopic, Place::keptMiddle},
             {10, 24, 1, 80, Message::titleTopicEnd, Place::keptMiddle},
             {12, 29, 1, 80, Message::titlePupil, Place::keptMiddle},
             {14, 33, 1, 80, Message::titleProgram, Place::keptMiddle},
             {16, 33, 1, 80, Message::titleFreeSoftware, Place::keptMiddle},
             {18, 35, 1, 80, Message::titleTeacher, Place::keptMiddle},
             {20, 25, 1, 80, Message::titlePurpose, Place::keptMiddle},
             {22, 27, 1, 80, Message::titleForPupils, Place::keptMiddle},
             {28, 24, 1, 80, Message::titlePressEnter, Place::keptMiddle},
         }},
        // The entries within the frame's right column (pixels 210-370).
        {LessonScreen::menu,
         "menu",
         {
             {1, 13, 1, 80, Message::menuKeys},
             {10, 30, 27, 46, Message::menuFullStatement},
             {12, 30, 27, 46, Message::menuShortStatement},
             {14, 30, 27, 46, Message::menuSolution},
             {16, 30, 27, 46, Message::menuDemonstration},
             {18, 30, 27, 46, Message::menuExit},
         }},
        // The frame's pixels 170-450: columns 22-56.
        {LessonScreen::exitConfirmation,
         "exit",
         {
             {9, 25, 25, 56, Message::exitQuestion},
             {11, 25, 25, 56, Message::exitYes},
             {13, 25, 25, 56, Message::exitNo},
         }},
        // Their other texts are placed in boxes (see boxedScreens).
        {LessonScreen::fullStatement, "full", {{30, 23, 1, 80, Message::returnPrompt}}},
        {LessonScreen::shortStatement, "short", {{27, 23, 1, 80, Message::returnPrompt}}},
        {LessonScreen::solution, "solution", {{30, 23, 1, 80, Message::returnPrompt}}},
        // The labels end before the value's "=" (column 44) on the data
        // screen, before the blank in front of it (43) on the self-check.
        {LessonScreen::problemData,
         "data",
         {
             {1, 4, 1, 80, Message::dataKeys},
             {2, 4, 1, 80, Message::dataKeysEsc},
             {5, 34, 1, 80, Message::dataTitle, Place::keptMiddle},
             {9, 13, 13, 44, Message::dataHeight},
             {11, 13, 13, 44, Message::dataDistance},
             {13, 13, 13, 44, Message::dataShellSpeed},
             {15, 13, 13, 44, Message::dataGravity},
             {18, 13, 13, 80, Message::dataDefaults},
         }},
        {LessonScreen::selfCheck,
         "check",
         {
             {1, 4, 1, 80, Message::checkKeys},
             {2, 4, 1, 80, Message::checkKeysVerdict},
             {4, 34, 1, 80, Message::checkTitle, Place::keptMiddle},
             {9, 13, 13, 43, Message::checkAngle},
             {11, 13, 13, 43, Message::checkFallTime},
             {13, 13, 13, 43, Message::checkFlightTime},
             {15, 13, 13, 43, Message::checkMeets},
             {17, 13, 13, 43, Message::checkLastEither},
             {21, 13, 13, 80, Message::checkShowSolution},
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

// The texts placed in boxes: in every language each text's lines stand where
// layOut places them in its box, nothing else is in the box's cells, and the
// text fits the box (its rows and width).
struct Boxed {
    TextBox box;                 // as printed, before the prompt's scroll
    std::vector<Message> texts;  // more than one: each from the row after the one before
};

// When the screen is looked at: while it waits for Enter, a second into the
// demonstration (its own shots), 40 seconds in (the learner's), or a second
// after F3.
enum class Reach { atOnce, aSecondIn, fortySecondsIn, inTheProblemsScale };

struct BoxedScreen {
    LessonScreen screen;
    const char* name;
    Reach reach;
    int scrolled;  // rows the prompt's line break on row 30 moved the screen up
    std::vector<Boxed> texts;
};

// The V0 symbol's place in the full statement, a word of three cells while
// the text is broken, printed blank.
constexpr std::string_view symbolStandIn = "###";

// The text with the lesson's numbers: t1 = √(2·2880/9.8) = 24.24 s,
// t2 = 4230/(180·cos 34.25°) = 28.43 s, the least speed
// √(4230² + 2880²)/24.24 = 211.08 m/s. The shell comes too late: the verdict
// is a miss.
std::string lessonText(const Boxed& boxed) {
    std::string text;
    for (const Message message : boxed.texts)
        text += (text.empty() ? "" : "\n") + screenText(message, {{"h", "2880"},
                                                                  {"L", "4230"},
                                                                  {"v0", "180"},
                                                                  {"v0Symbol", std::string(symbolStandIn)},
                                                                  {"g", localNumber("9.8")},
                                                                  {"t1", localNumber("24.2")},
                                                                  {"t2", localNumber("28.4")},
                                                                  {"least", localNumber("211.1")}});
    return text;
}

// A text as the grid keeps it: one byte a cell, the lead byte for a letter
// beyond the code page; the symbol's place blank.
std::string gridOf(std::string_view text) {
    std::string cells;
    for (std::size_t at = 0; at < text.size(); at += cellBytes(text, at)) cells += text[at];
    for (std::size_t at = cells.find(symbolStandIn); at != std::string::npos;
         at = cells.find(symbolStandIn, at))
        cells.replace(at, symbolStandIn.size(), std::string(symbolStandIn.size(), ' '));
    return cells;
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
    };
    return table;
}

void expectInBox(const Display& display, const Boxed& boxed, int scrolled, std::string_view where) {
    const std::string text = lessonText(boxed);
    EXPECT_TRUE(fitsBox(text, boxed.box)) << where << " row " << boxed.box.row << ": does not fit its box";
    std::vector<std::string> rows(std::size_t(boxed.box.rows),
                                  std::string(std::size_t(boxed.box.width), ' '));
    for (const PlacedLine& line : layOut(text, boxed.box)) {
        const int row = line.row - boxed.box.row;
        const std::string cells = gridOf(line.text);
        if (row >= boxed.box.rows || line.column - boxed.box.column + int(cells.size()) > boxed.box.width)
            return;
        rows[std::size_t(row)].replace(std::size_t(line.column - boxed.box.column), cells.size(), cells);
    }
    for (int row = 0; row < boxed.box.rows; ++row) {
        const int shownRow = boxed.box.row + row - scrolled;
        EXPECT_EQ(display.printedText(shownRow).substr(std::size_t(boxed.box.column - 1),
                                                       std::size_t(boxed.box.width)),
                  rows[std::size_t(row)])
            << where << " row " << shownRow;
    }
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
                    expectInBox(rig.display, boxed, screen.scrolled, where);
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
            EXPECT_EQ(rig.display.printedText(6).find(gridCells(Message::titleWork)),
                      std::size_t(columnOf({6, 27, 1, 80, Message::titleWork, Place::keptMiddle}) - 1));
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
