// The full statement screen's final picture, after the prompt on row 30 has
// scrolled everything above it up by one text row.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "display/Cp866.h"
#include "screens/Screens.h"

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

}  // namespace
}  // namespace mishen::test
