// Texts in a box: lines broken at '\n' and between words within the width,
// placed left, centred or right, a letter beyond the code page one cell, and
// the cell a byte of the text landed in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Font.h"
#include "display/TextBox.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

std::vector<std::string> textsOf(const std::vector<PlacedLine>& lines) {
    std::vector<std::string> texts;
    for (const PlacedLine& line : lines) texts.push_back(line.text);
    return texts;
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextBox, BreaksBetweenWordsWithinTheWidth) {
    const WrapCase cases[] = {
        {"short", 10, {"short"}},
        {"", 5, {""}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 8, {"one two", "three"}},          // the blank at the break dropped
        {"one  two", 4, {"one", "two"}},                     // both blanks of the break
        {"abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},  // a word wider than the box is cut
        {"  indented words", 11, {"  indented", "words"}},   // the indent kept, not taken as a break
        {"first\nsecond line", 6, {"first", "second", "line"}},
        {"a\n\nb", 3, {"a", "", "b"}},
        {"fits exactly", 12, {"fits exactly"}},
        {"trailing  ", 10, {"trailing  "}},  // a line within the width keeps its blanks
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(textsOf(wrapText(c.text, c.width)), c.lines) << '"' << c.text << '"';
}

TEST(TextBox, LetterBeyondTheCodePageIsOneCellNeverSplit) {
    const std::string letter = fontText("Ә");
    ASSERT_EQ(letter.size(), 2u);
    const std::string word = letter + letter + letter;  // three cells, six bytes
    EXPECT_EQ(textsOf(wrapText(word + " " + word, 3)), (std::vector<std::string>{word, word}));
    EXPECT_EQ(textsOf(wrapText(word, 2)), (std::vector<std::string>{letter + letter, letter}));
    const std::vector<PlacedLine> placed = layOut(word, {5, 10, 7, 1, Align::right});
    EXPECT_EQ(placed[0].column, 14);  // 7 - 3 cells to the right of column 10
}

TEST(TextBox, AlignsEachLineWithinTheWidth) {
    const std::vector<PlacedLine> left = layOut("ab\ncdef", {3, 10, 8, 2, Align::left});
    const std::vector<PlacedLine> centre = layOut("ab\ncdefg", {3, 10, 8, 2, Align::centre});
    const std::vector<PlacedLine> right = layOut("ab\ncdef", {3, 10, 8, 2, Align::right});
    EXPECT_EQ(left[0].row, 3);
    EXPECT_EQ(left[1].row, 4);
    EXPECT_EQ(left[1].column, 10);
    EXPECT_EQ(centre[0].column, 13);  // 6 cells spare: 3 to the left
    EXPECT_EQ(centre[1].column, 11);  // 3 spare: the odd one to the right
    EXPECT_EQ(right[0].column, 16);
    EXPECT_EQ(right[1].column, 14);
}

TEST(TextBox, FitsOnlyWithinItsRowsAndWidth) {
    EXPECT_TRUE(fitsBox("one two", {1, 1, 7, 1}));
    EXPECT_FALSE(fitsBox("one two", {1, 1, 6, 1}));  // needs a second row
    EXPECT_TRUE(fitsBox("one two", {1, 1, 6, 2}));
    EXPECT_FALSE(fitsBox("abcdefg", {1, 1, 3, 2}));  // cut into three rows
}

TEST(TextBox, PrintsNoLinePastItsRows) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setGraphicsMode();
    EXPECT_EQ(printInBox(d, "one two three", {4, 2, 7, 1, Align::left}), 1);
    EXPECT_EQ(d.printedText(4).substr(0, 9), " one two ");
    EXPECT_EQ(d.printedText(5), std::string(80, ' '));
}

TEST(TextBox, FindsTheCellAByteLandedIn) {
    const std::string text = "one two three";
    const std::vector<PlacedLine> lines = layOut(text, {6, 18, 7, 2, Align::left});
    const TextCell w = cellOf(lines, text.find('w'));
    EXPECT_EQ(w.row, 6);
    EXPECT_EQ(w.column, 23);
    const TextCell three = cellOf(lines, text.find("three"));
    EXPECT_EQ(three.row, 7);
    EXPECT_EQ(three.column, 18);
}

}  // namespace
}  // namespace mishen::test
