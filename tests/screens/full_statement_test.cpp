// The full statement screen's final picture, after the prompt on row 30 has
// scrolled everything above it up by one text row.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "display/Cp866.h"
#include "display/TextBox.h"
#include "screens/Screens.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

// One line of the statement a line, as the screen shows them.
// clang-format off
const char* const statement[] = {
    "С неподвижно зависшего над землей дирижабля",
    "сброшена вниз бомба без начальной скорости.",
    "В этот же момент с земли производится выст-",
    "рел из неподвижного орудия по бомбе. Высота",
    "дирижабля над землей h=2880 м. Начальная",
    "скорость снаряда    =180 м/с. Расстояние",
    "по горизонтали от орудия до дирижабля L=",
    "=4230 м. Определить начальный угол движения",
    "снаряда, при котором бомба будет поражена в",
    "воздухе.",
};
// clang-format on
const char* const prompt = "Для выхода в меню нажмите Enter.";

struct Line {
    int x1, y1, x2, y2;
};

// The two frames after the scroll: inner (132, 126)-(482, 288), outer (125, 119)-(489, 295).
const Line frame[] = {
    {132, 126, 482, 126}, {132, 126, 132, 288}, {132, 288, 482, 288}, {482, 126, 482, 288},
    {125, 119, 489, 119}, {125, 119, 125, 295}, {125, 295, 489, 295}, {489, 119, 489, 295},
};

// Row 14 after the scroll; its columns 34-37 are the gap that holds V0.
constexpr int gapRow = 14;
constexpr int gapX1 = 264, gapY1 = 208, gapX2 = 295, gapY2 = 223;

class FullStatement : public ::testing::Test {
protected:
    void SetUp() override { runToEnter(rig, showFullStatement); }
    ScreenRig rig;
};

TEST_F(FullStatement, StatementLinesStandOnRows9To18) {
    for (int i = 0; i < 10; ++i) {
        const std::string text = cp866(statement[i]);
        const int row = 9 + i;
        if (row == gapRow) {
            EXPECT_TRUE(textAt(rig.display, row, 18, text.substr(0, 16), 15));
            EXPECT_TRUE(textAt(rig.display, row, 38, text.substr(20), 15));
        } else {
            EXPECT_TRUE(textAt(rig.display, row, 18, text, 15)) << "row " << row;
        }
    }
}

TEST_F(FullStatement, BothFramesAreBrownAndSolid) {
    for (const Line& l : frame)
        EXPECT_TRUE(areaIs(rig.display, l.x1, l.y1, l.x2, l.y2, 6))
            << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
    // The 7-pixel gap between the frames is empty.
    EXPECT_TRUE(areaIs(rig.display, 126, 120, 488, 125, 0));
    EXPECT_TRUE(areaIs(rig.display, 126, 289, 488, 294, 0));
}

TEST_F(FullStatement, VisibleV0StartsWhereTheErasedCopyEnded) {
    // Drawn from (271, 226) before the scroll: the only thing in the gap.
    EXPECT_TRUE(symbolInArea(rig.display, v0Pixels, 271, 210, gapX1, gapY1, gapX2, gapY2));
}

TEST_F(FullStatement, RowAbovePromptIsBlankAndPromptStaysOnRow30) {
    EXPECT_TRUE(areaIs(rig.display, 0, 448, 639, 463, 0));
    EXPECT_TRUE(textAt(rig.display, 30, 23, cp866(prompt), 15));
    EXPECT_EQ(rig.display.textRow(), 29);
}

TEST_F(FullStatement, NothingElseIsOnTheScreen) {
    ScreenMask mask;
    for (int i = 0; i < 10; ++i) mask.allowCells(9 + i, 18, int(cp866(statement[i]).size()));
    for (const Line& l : frame) mask.allow(l.x1, l.y1, l.x2, l.y2);
    mask.allowCells(30, 23, int(cp866(prompt).size()));
    // The first V0, drawn from the anchor (255, 220), was cut by the text
    // before the scroll; nothing of it may remain outside the gap either.
    EXPECT_TRUE(mask.nothingElse(rig.display));
}

// The statement's text and its box, the frame's inside: 43 cells from column
// 18, rows 10-19 (before the scroll). The V0 symbol's three cells stand in as
// a word.
constexpr TextBox frameInside{10, 18, 43, 10, Align::left};

std::string statementText(std::string_view h, std::string_view v0, std::string_view distance) {
    return screenText(
        Message::fullStatement,
        {{"h", std::string(h)}, {"v0", std::string(v0)}, {"L", std::string(distance)}, {"v0Symbol", "###"}});
}

// In every language V0 stands in the three blank cells of its mark, from one
// pixel left of them and 2 below their top, on the row the breaking of the
// text put it. By hand: in Russian the mark follows "скорость снаряда " on
// the sixth line (row 15, column 18 + 17); in English "speed is " begins the
// sixth line (the fifth, "height is h=2880 m. The shell's initial", is 39
// cells and "speed" would make it 45), so the mark is at row 15, column 27.
TEST(FullStatementInEachLanguage, V0StandsInTheBlankCellsOfItsMark) {
    struct HandWorked {
        std::string_view code;
        int row, column;
    };
    const HandWorked handWorked[] = {{"ru", 15, 35}, {"en", 15, 27}};
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        const std::string_view code = languageCode(language);
        const std::string text = statementText("2880", "180", "4230");
        const TextCell mark = cellOf(layOut(text, frameInside), text.find("###"));
        for (const HandWorked& place : handWorked)
            if (place.code == code) {
                EXPECT_EQ(mark.row, place.row) << code;
                EXPECT_EQ(mark.column, place.column) << code;
            }
        ScreenRig rig;
        runToEnter(rig, showFullStatement);
        // After the scroll, one row up.
        const int x = (mark.column - 1) * 8, y = (mark.row - 2) * 16;
        EXPECT_TRUE(symbolInArea(rig.display, v0Pixels, x - 1, y + 2, x - 1, y, x + 23, y + 15)) << code;
        EXPECT_EQ(rig.display.printedText(mark.row - 1).substr(std::size_t(mark.column - 1), 3), "   ")
            << code;
    }
    setLanguage(0);
}

// The widest numbers the ranges allow (h and L of four digits, v0 of three,
// g of "25.0") and a gravity to say: every language's statement still fits
// the frame.
TEST(FullStatementInEachLanguage, TheWidestProblemFitsTheFrame) {
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        const std::string text = statementText("9990", "990", "9990") +
                                 screenText(Message::fullGravity, {{"g", localNumber("25.0")}});
        EXPECT_TRUE(fitsBox(text, frameInside)) << languageCode(language);
    }
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
