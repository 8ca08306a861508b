// The text grid kept beside the raster (what the page reads out to screen
// readers): the characters printed, wrapped past column 80, scrolled with
// text rows 1-29 by a line break on row 29 or 30, and cleared with the screen
// as far as the viewport reaches.
#include <string>

#include "display/Cp866.h"
#include "display/Font.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

// Row `row` of the grid as printed text: `text` from `column` on, spaces elsewhere.
::testing::AssertionResult rowHolds(const Display& d, int row, int column, const std::string& text) {
    std::string expected(80, ' ');
    expected.replace(std::size_t(column - 1), text.size(), text);
    const std::string_view actual = d.printedText(row);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (actual[i] != expected[i]) {
            return ::testing::AssertionFailure()
                   << "row " << row << ", column " << i + 1 << " holds byte "
                   << int(static_cast<unsigned char>(actual[i])) << ", expected "
                   << int(static_cast<unsigned char>(expected[i]));
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult rowIsBlank(const Display& d, int row) { return rowHolds(d, row, 1, ""); }

TEST(TextGrid, HoldsWhatIsPrintedWhereItIsPrinted) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(12, 30);
    d.printText(cp866("Краткое условие"), true);
    d.setTextPosition(2, 14);
    d.printFormatted("L = #### m", 112, false);
    d.printInteger(-5, false);
    d.printSpaces(2);
    EXPECT_TRUE(rowHolds(d, 12, 30, cp866("Краткое условие")));
    EXPECT_TRUE(rowHolds(d, 2, 14, "L =  112 m-5   "));
    EXPECT_TRUE(rowIsBlank(d, 1));
    EXPECT_TRUE(rowIsBlank(d, 13));
}

TEST(TextGrid, APrintOverTextReplacesOnlyTheCellsItCovers) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(10, 24);
    d.printText("\x1a     ABC", false);
    d.setTextPosition(10, 24);
    d.printText(" ", false);
    EXPECT_TRUE(rowHolds(d, 10, 25, "     ABC"));
}

TEST(TextGrid, TextPastColumn80WrapsOntoTheNextRow) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(5, 79);
    d.printText("abcd", false);
    EXPECT_TRUE(rowHolds(d, 5, 79, "ab"));
    EXPECT_TRUE(rowHolds(d, 6, 1, "cd"));
}

TEST(TextGrid, ALineBreakOnRow30ScrollsRows1To29AndKeepsRow30) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(1, 1);
    d.printText("first", false);  // lost
    d.setTextPosition(2, 3);
    d.printText("second", false);  // to row 1
    d.setTextPosition(29, 5);
    d.printText("last", false);  // to row 28
    d.setTextPosition(30, 1);
    d.printText("prompt", true);  // stays on row 30
    EXPECT_TRUE(rowHolds(d, 1, 3, "second"));
    EXPECT_TRUE(rowIsBlank(d, 2));
    EXPECT_TRUE(rowHolds(d, 28, 5, "last"));
    EXPECT_TRUE(rowIsBlank(d, 29));
    EXPECT_TRUE(rowHolds(d, 30, 1, "prompt"));
}

TEST(TextGrid, ALineBreakOnRow28DoesNotScroll) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(1, 1);
    d.printText("top", false);
    d.setTextPosition(28, 1);
    d.printText("low", true);
    EXPECT_TRUE(rowHolds(d, 1, 1, "top"));
    EXPECT_TRUE(rowHolds(d, 28, 1, "low"));
}

TEST(TextGrid, ClearingTheScreenClearsTheCellsTheViewportTouches) {
    DisplayRig rig;
    Display& d = rig.display;
    for (int row = 1; row <= 3; ++row) {
        d.setTextPosition(row, 1);
        d.printText("0123456789", false);
    }
    // x 20-43, y 20-40: columns 3-6 of rows 2 and 3, the edge cells only in part.
    d.setViewport(20, 20, 43, 40);
    d.clearScreen();
    EXPECT_TRUE(rowHolds(d, 1, 1, "0123456789"));
    EXPECT_TRUE(rowHolds(d, 2, 1, "01    6789"));
    EXPECT_TRUE(rowHolds(d, 3, 1, "01    6789"));
    d.resetViewport();
    d.clearScreen();
    for (int row = 1; row <= 30; ++row) EXPECT_TRUE(rowIsBlank(d, row));
}

TEST(TextGrid, TheGraphicsModeStartsWithABlankGrid) {
    Display d;
    d.setTextPosition(4, 4);
    d.printText("before", false);
    d.setGraphicsMode();
    EXPECT_TRUE(rowIsBlank(d, 4));
}

// What is read out: each letter beyond the code page as itself, kept through
// a scroll, and gone where a code page letter or a clearing replaces it.
TEST(TextGrid, ReadsOutLettersBeyondTheCodePageAsThemselves) {
    DisplayRig rig;
    Display& d = rig.display;
    const auto line = [&](int row) {
        std::string text = d.printedLine(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    d.setTextPosition(29, 3);
    d.printText(fontText("Қазақ тілі, ґанок"), true);  // the break scrolls it to row 28
    EXPECT_EQ(line(28), "  Қазақ тілі, ґанок");
    EXPECT_EQ(line(29), "");
    d.setTextPosition(28, 3);
    d.printText(cp866("К"), false);
    EXPECT_EQ(line(28), "  Казақ тілі, ґанок");
    d.setViewport(0, 27 * 16, 639, 28 * 16 - 1);
    d.clearScreen();
    EXPECT_EQ(line(28), "");
    EXPECT_EQ(d.printedText(28), std::string(80, ' '));
}

}  // namespace
}  // namespace mishen::test
