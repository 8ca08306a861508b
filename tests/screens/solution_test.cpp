// The mathematical solution screen's final picture, after the prompt on row 30
// has scrolled everything above it up by one text row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "display/Cp866.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

const char* const derivation[] = {
    "Vox=Vo*cos   ",
    "Voy=Vo*sin   ",
    "Бомба: Yб=h-L=h-gt^2/2-координаты бомбы в момент столкновения",
    "Координата снаряда в момент поражения: Yс=Voy*t-gt^2/2",
    "В момент встречи: Yб=Yс",
    "h-gt^2/2=Voy*t-gt^2/2",
    "h=Voy*t=Vo*sin   *t",
    "S=Vox*t",
    "t=S/Vo*cos   ",
    "h=Vo*sin   *S/Vo*cos   =S*sin   /cos   =S*tg   ",
    "tg   =h/s",
    "tg   =2880/4230=0.68",
    "   =34`",
};

struct Alpha {
    int x, y;         // anchor as drawn, before the scroll
    int row, column;  // first of the three blank cells, before the scroll
};

const Alpha alphas[] = {
    {165, 146, 10, 20}, {165, 163, 11, 20}, {200, 243, 16, 24}, {166, 275, 18, 20},
    {151, 291, 19, 18}, {250, 291, 19, 30}, {320, 291, 19, 39}, {375, 291, 19, 46},
    {440, 291, 19, 54}, {105, 306, 20, 12}, {105, 324, 21, 12}, {88, 339, 22, 10},
};

bool inGap(int row, int column) {
    for (const Alpha& a : alphas)
        if (a.row == row && column >= a.column && column <= a.column + 2) return true;
    return false;
}

class Solution : public ::testing::Test {
protected:
    void SetUp() override { runToEnter(rig, showSolution); }
    Rig rig;
};

TEST_F(Solution, DerivationStandsOnRows9To21) {
    for (int i = 0; i < 13; ++i) {
        const std::string text = cp866(derivation[i]);
        for (std::size_t j = 0; j < text.size(); ++j) {
            const int column = 10 + int(j);
            if (inGap(10 + i, column)) continue;
            EXPECT_TRUE(cellShows(rig.display, 9 + i, column, static_cast<unsigned char>(text[j]), 15))
                << "line " << i + 1;
        }
    }
}

TEST_F(Solution, EachAlphaLiesWhollyInsideItsGapSixteenPixelsHigher) {
    for (const Alpha& a : alphas) {
        const int x1 = 8 * (a.column - 1), x2 = x1 + 23;
        const int y1 = 16 * (a.row - 2), y2 = y1 + 15;
        EXPECT_TRUE(symbolInArea(rig.display, alphaPixels, a.x, a.y - 16, x1, y1, x2, y2))
            << "alpha at (" << a.x << ", " << a.y << ")";
    }
    // The first one covers x 153-165, y 130-138.
    EXPECT_TRUE(pixelIs(rig.display, 153, 136, 15));
    EXPECT_TRUE(pixelIs(rig.display, 165, 130, 15));
    EXPECT_TRUE(pixelIs(rig.display, 165, 138, 15));
}

TEST_F(Solution, RowAbovePromptIsBlankAndPromptStaysOnRow30) {
    EXPECT_TRUE(areaIs(rig.display, 0, 448, 639, 463, 0));
    EXPECT_TRUE(textAt(rig.display, 30, 23, cp866("Для выхода в меню нажмите Enter."), 15));
    EXPECT_EQ(rig.display.textRow(), 29);
}

TEST_F(Solution, NothingElseIsOnTheScreen) {
    ScreenMask mask;
    for (int i = 0; i < 13; ++i) mask.allowCells(9 + i, 10, int(cp866(derivation[i]).size()));
    mask.allowCells(30, 23, int(cp866("Для выхода в меню нажмите Enter.").size()));
    EXPECT_TRUE(mask.nothingElse(rig.display));
}

}  // namespace
}  // namespace mishen::test
