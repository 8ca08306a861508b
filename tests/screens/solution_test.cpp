// The mathematical solution screen's final picture, after the prompt on row 30
// has scrolled everything above it up by one text row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "display/Cp866.h"
#include "display/TextBox.h"
#include "screens/Screens.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

// The rows as printed, before the scroll, with the lesson's data: h = 2880 m,
// L = S = 4230 m, V0 = 180 m/s, g = 9.8 m/s^2. By hand: tg = 2880/4230 = 0.681,
// arctan = 34.25°; t1 = √(5760/9.8) = 24.24 s; √(4230²+2880²) = 5117.35 m,
// t2 = 5117.35/180 = 28.43 s > t1; 5117.35/24.24 = 211.08 m/s.
struct Line {
    int row;
    const char* text;
};

const Line derivation[] = {
    {10, "Vox=Vo*cos   "},
    {11, "Voy=Vo*sin   "},
    {12, "Бомба: Yб=h-gt^2/2-координата бомбы в момент столкновения"},
    {13, "Координата снаряда в момент поражения: Yс=Voy*t-gt^2/2"},
    {14, "В момент встречи: Yб=Yс"},
    {15, "h-gt^2/2=Voy*t-gt^2/2"},
    {16, "h=Voy*t=Vo*sin   *t"},
    {17, "S=Vox*t"},
    {18, "t=S/(Vo*cos   )"},
    {19, "h=Vo*sin   *S/(Vo*cos   )=S*sin   /cos   =S*tg   "},
    {20, "tg   =h/S"},
    {21, "tg   =2880/4230=0.68"},
    {22, "   =34°"},
    {24, "Проверка при g=9.8 м/с^2: бомба падает до земли t1=√(2h/g)=24.2 с,"},
    {25, "снаряд летит до её вертикали t2=S/(Vo*cos   )=28.4 с;"},
    {26, "t2>t1: при Vo=180 м/с бомба упадёт раньше встречи,"},
    {27, "встреча в воздухе возможна лишь при Vo>=√(S^2+h^2)/t1=211.1 м/с."},
};

struct Alpha {
    int x, y;         // anchor as drawn, before the scroll
    int row, column;  // first of the three blank cells, before the scroll
};

// In drawing order; the thirteenth, of the check's row 25, comes last.
const Alpha alphas[] = {
    {165, 146, 10, 20}, {165, 163, 11, 20}, {200, 243, 16, 24}, {174, 275, 18, 21}, {151, 291, 19, 18},
    {258, 291, 19, 31}, {336, 291, 19, 41}, {391, 291, 19, 48}, {456, 291, 19, 56}, {105, 306, 20, 12},
    {105, 324, 21, 12}, {88, 339, 22, 10},  {413, 387, 25, 51},
};

bool inGap(int row, int column) {
    for (const Alpha& a : alphas)
        if (a.row == row && column >= a.column && column <= a.column + 2) return true;
    return false;
}

class Solution : public ::testing::Test {
protected:
    void SetUp() override { runToEnter(rig, showSolution); }
    ScreenRig rig;
};

TEST_F(Solution, DerivationAndCheckStandOnRows9To26) {
    for (const Line& line : derivation) {
        const std::string text = cp866(line.text);
        for (std::size_t j = 0; j < text.size(); ++j) {
            const int column = 10 + int(j);
            if (inGap(line.row, column)) continue;
            EXPECT_TRUE(cellShows(rig.display, line.row - 1, column, static_cast<unsigned char>(text[j]), 15))
                << "row " << line.row << " column " << column;
        }
    }
    // Row 23 before the scroll stays empty.
    EXPECT_TRUE(areaIs(rig.display, 0, 336, 639, 351, 0));
}

TEST_F(Solution, DegreeAndRootSignsAreTheirCodePageBytes) {
    // "   =34°" after the scroll on row 21, ° in column 16; "√(2h/g)" of row 24 from column 61.
    EXPECT_TRUE(cellShows(rig.display, 21, 16, 0xF8, 15));
    EXPECT_TRUE(cellShows(rig.display, 23, 61, 0xFB, 15));
    EXPECT_EQ(rig.display.printedText(21).substr(9, 8), std::string("   =34\xF8 "));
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
    for (const Line& line : derivation) mask.allowCells(line.row - 1, 10, int(cp866(line.text).size()));
    mask.allowCells(30, 23, int(cp866("Для выхода в меню нажмите Enter.").size()));
    EXPECT_TRUE(mask.nothingElse(rig.display));
}

// The widest numbers the ranges give, in every language, fit the word rows'
// boxes: g = 25.0; t1 = √(2·9990/1.0) = 141.35 s; t2 up to
// √(9990² + 9990²)/10 = 1412.8 s; a meeting at up to 9990 m; the least
// speed up to √(9990² + 100²)/√(2·100/25.0) = 3532.2 m/s; V0 of 990 m/s.
// The verdict may take the rows down to the one above the prompt.
TEST(SolutionInEachLanguage, TheWidestNumbersFitTheWordRowsBoxes) {
    struct Case {
        std::vector<Message> texts;  // each from the row after the one before
        TextBox box;
    };
    const Case cases[] = {
        {{Message::solutionCheck}, {24, 10, 71, 1, Align::left}},
        {{Message::solutionShellTime}, {25, 10, 28, 1, Align::left}},
        {{Message::solutionShellTimeFormula}, {25, 39, 42, 1, Align::left}},
        {{Message::solutionMeets}, {26, 10, 71, 4, Align::left}},
        {{Message::solutionMisses, Message::solutionLeastSpeed}, {26, 10, 71, 4, Align::left}},
    };
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        for (const Case& c : cases) {
            std::string text;
            for (const Message message : c.texts)
                text += (text.empty() ? "" : "\n") + screenText(message, {{"g", localNumber("25.0")},
                                                                          {"t1", localNumber("141.4")},
                                                                          {"t2", localNumber("1412.8")},
                                                                          {"meet", "9990"},
                                                                          {"v0", "990"},
                                                                          {"least", localNumber("3532.2")}});
            EXPECT_TRUE(fitsBox(text, c.box)) << languageCode(language) << " row " << c.box.row;
        }
    }
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
