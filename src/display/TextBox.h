// Texts placed by what they mean: a rectangle of text cells with an alignment,
// a text broken into its lines at each '\n' and, where a line is wider than the
// rectangle, between words. Texts in the font's codes; a letter beyond the code
// page (two bytes) is one cell and never split.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mishen {

class Display;

enum class Align { left, centre, right };

// Cells of the text grid: the first row and column (1-based, as
// Display::setTextPosition), the width in cells and the rows the text may take.
struct TextBox {
    int row = 1;
    int column = 1;
    int width = 1;
    int rows = 1;
    Align align = Align::left;
};

// One line of a laid-out text: where it stands, its text, and the offset in
// the whole text its first byte came from (to find where a mark of it landed).
struct PlacedLine {
    int row = 1;
    int column = 1;
    std::string text;
    std::size_t start = 0;
};

// The text's lines within `width` cells: a break at each '\n'; a line wider
// than that broken at its last blank that leaves the part before within it (the
// blanks at the break dropped), a word wider than the width cut at it. Blanks
// leading a line of the text, an indent, are kept.
std::vector<PlacedLine> wrapText(std::string_view text, int width);

// The lines placed in the box: each on its own row from the box's first, put
// left, centred (the odd cell to the right) or right within its width. Lines
// past the box's rows are placed as well; `fitsBox` tells whether any is.
std::vector<PlacedLine> layOut(std::string_view text, const TextBox& box);
bool fitsBox(std::string_view text, const TextBox& box);

// The laid-out text printed in the current text colour, without line breaks
// (nothing scrolls); lines past the box's rows are not printed. Returns the
// lines printed.
int printInBox(Display& display, std::string_view text, const TextBox& box);

// The cell (row, column) the byte at `offset` of the text was placed in.
struct TextCell {
    int row = 1;
    int column = 1;
};
TextCell cellOf(const std::vector<PlacedLine>& lines, std::size_t offset);

}  // namespace mishen
