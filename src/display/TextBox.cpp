// Breaking a text into lines within a width of cells and placing them in a box.
#include "display/TextBox.h"

#include "display/Display.h"
#include "display/Font.h"

namespace mishen {

namespace {

// One line of the text (no '\n') broken within the width.
void wrapLine(std::string_view text, std::size_t base, std::size_t width, std::vector<PlacedLine>& out) {
    std::size_t at = 0;
    bool first = true;
    while (first || at < text.size()) {
        if (!first)
            while (at < text.size() && text[at] == ' ') ++at;  // the blanks at a break
        // Blanks left over after a break make no line of their own, so trailing blanks past the
        // width add no empty row.
        if (!first && at >= text.size()) break;
        first = false;
        // The bytes of the cells that fit, and the last blank among them that
        // ends a word (one with no blank before it does not count: the indent).
        std::size_t end = at, cells = 0, lastBlank = std::string_view::npos;
        bool seenWord = false;
        while (end < text.size() && cells < width) {
            if (text[end] == ' ') {
                if (seenWord) lastBlank = end;
            } else {
                seenWord = true;
            }
            end += cellBytes(text, end);
            ++cells;
        }
        std::size_t lineEnd = end;
        // The cut falls back to the last blank only when it would split a word. With width 4, "ab
        // cde" stops before 'd', so the line ends at offset 2 and the next starts at 3. A word
        // that ends exactly at the width stays whole.
        if (end < text.size() && text[end] != ' ' && lastBlank != std::string_view::npos) lineEnd = lastBlank;
        std::size_t trimmed = lineEnd;
        // Only a line followed by more text loses its end blanks; the last piece keeps them, and
        // they count in its width when it is aligned.
        if (lineEnd < text.size())
            while (trimmed > at && text[trimmed - 1] == ' ') --trimmed;
        out.push_back({1, 1, std::string(text.substr(at, trimmed - at)), base + at});
        at = lineEnd;
    }
}

}  // namespace

std::vector<PlacedLine> wrapText(std::string_view text, int width) {
    std::vector<PlacedLine> lines;
    // At least one cell per line: with none, wrapLine would never advance and would loop for ever.
    const std::size_t cells = width > 0 ? std::size_t(width) : 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (line.empty())
            lines.push_back({1, 1, {}, start});
        else
            wrapLine(line, start, cells, lines);
        // The check comes after the push, so an empty text gives one empty line and a closing '\n'
        // adds one.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<PlacedLine> layOut(std::string_view text, const TextBox& box) {
    std::vector<PlacedLine> lines = wrapText(text, box.width);
    int row = box.row;
    for (PlacedLine& line : lines) {
        const int spare = box.width - int(cellCount(line.text));
        line.row = row++;
        line.column = box.column;
        // Width 10 and 7 cells leave 3 spare: the line moves right by 1, with 2 blank cells after
        // it.
        if (spare > 0 && box.align == Align::centre) line.column += spare / 2;
        if (spare > 0 && box.align == Align::right) line.column += spare;
    }
    return lines;
}

bool fitsBox(std::string_view text, const TextBox& box) {
    const std::vector<PlacedLine> lines = layOut(text, box);
    if (int(lines.size()) > box.rows) return false;
    for (const PlacedLine& line : lines)
        if (int(cellCount(line.text)) > box.width) return false;
    return true;
}

int printInBox(Display& display, std::string_view text, const TextBox& box) {
    int printed = 0;
    for (const PlacedLine& line : layOut(text, box)) {
        // Checked before positioning, since setTextPosition stops the program on a row outside the
        // grid.
        if (printed == box.rows) break;
        display.setTextPosition(line.row, line.column);
        display.printText(line.text, false);
        ++printed;
    }
    return printed;
}

TextCell cellOf(const std::vector<PlacedLine>& lines, std::size_t offset) {
    TextCell cell;
    for (const PlacedLine& line : lines) {
        // Starts ascend, so the last line starting at or before the offset wins. A blank dropped
        // at a break lands in the cell just after the text of the line before it.
        if (line.start > offset) break;
        cell.row = line.row;
        std::size_t cells = 0;
        for (std::size_t at = 0; at < line.text.size() && line.start + at < offset; ++cells)
            at += cellBytes(line.text, at);
        cell.column = line.column + int(cells);
    }
    return cell;
}

}  // namespace mishen
