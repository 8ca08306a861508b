// Text output over the raster: opaque 8x16 cells, the line break that scrolls
// the text window, integers and the two numeric pictures.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Font.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

// For each glyph row byte, eight bytes of 0xFF where the pixel is set (most
// significant bit leftmost), laid out so that copying the word to memory puts
// pixel 0 first; a cell row is then one AND with the colour.
constexpr std::array<std::uint64_t, 256> glyphRowMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int i = 0; i < 8; ++i)
            if ((bits >> (7 - i)) & 1) {
                const int byte = std::endian::native == std::endian::little ? i : 7 - i;
                masks[std::size_t(bits)] |= std::uint64_t(0xFF) << (8 * byte);
            }
    return masks;
}();

// Picture values are rounded on the exact value of the single; anything beyond
// this is shown as the limit, which no picture of the system comes near.
constexpr double pictureLimit = 1e12;

long long roundPictureValue(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -pictureLimit, pictureLimit);
    return std::llrint(v);  // an exact half to the even neighbour
}

// Sign and digits right-aligned in `places` characters (wider when they do not fit).
std::string signedField(bool negative, long long magnitude, char positiveSign, std::size_t places) {
    std::string text = std::to_string(magnitude);
    if (negative)
        text.insert(text.begin(), '-');
    else if (positiveSign != 0)
        text.insert(text.begin(), positiveSign);
    if (text.size() < places) text.insert(text.begin(), places - text.size(), ' ');
    return text;
}

}  // namespace

void Display::setTextPosition(int row, int column) {
    if (row < 1 || row > textRows || column < 1 || column > textColumns) stopProgram(illegalFunctionCall);
    row_ = row;
    column_ = column;
}

void Display::setTextColor(int colour) {
    if (colour < 0 || colour > 15) stopProgram(illegalFunctionCall);
    foreground_ = colour;
}

void Display::putGlyph(std::size_t code) {
    if (column_ > textColumns) lineBreak();
    // A letter beyond the code page stands in the grid as the lead byte.
    const std::size_t at = std::size_t(row_ - 1) * textColumns + std::size_t(column_ - 1);
    textGrid_[at] = char(code < codePageGlyphCount ? code : extraGlyphLead);
    extraGrid_[at] = std::uint8_t(code < codePageGlyphCount ? 0 : code - codePageGlyphCount + 1);
    ++textRevision_;
    const std::uint64_t colour = static_cast<std::uint64_t>(foreground_) * std::uint64_t{0x0101010101010101};
    std::uint8_t* cell = rowAt((row_ - 1) * cellHeight) + (column_ - 1) * cellWidth;
    const std::uint8_t* glyph = fontGlyphs[code];
    for (int gy = 0; gy < cellHeight; ++gy, cell += screenWidth) {
        const std::uint64_t bytes = glyphRowMasks[glyph[gy]] & colour;
        std::memcpy(cell, &bytes, 8);
    }
    ++column_;
}

void Display::emitText(std::string_view text) {
    // Runs of code page bytes between the leads, so that a text without a
    // letter beyond the code page costs one search more than its glyphs.
    std::size_t from = 0;
    for (std::size_t lead = text.find(char(extraGlyphLead)); lead != std::string_view::npos;
         lead = text.find(char(extraGlyphLead), from)) {
        for (std::size_t i = from; i < lead; ++i) putGlyph(static_cast<std::uint8_t>(text[i]));
        const std::size_t k = lead + 1 < text.size()
                                  ? std::size_t(static_cast<std::uint8_t>(text[lead + 1])) - extraGlyphBase
                                  : extraGlyphCount;
        if (k < extraGlyphCount) {
            putGlyph(codePageGlyphCount + k);
            from = lead + 2;
        } else {
            putGlyph(extraGlyphLead);  // the code page's own sign
            from = lead + 1;
        }
    }
    for (std::size_t i = from; i < text.size(); ++i) putGlyph(static_cast<std::uint8_t>(text[i]));
}

void Display::finishPrint(bool lineBreakAfter) {
    if (lineBreakAfter) lineBreak();
    touch();
}

void Display::lineBreak() {
    if (row_ < textRows - 1) {
        ++row_;
    } else {
        // Text rows 2-29 move up one row; row 29 becomes blank, row 30 stays.
        // One text row at a time: a row and the one above it do not overlap, so
        // each move is a plain copy (a memmove is a byte loop under AddressSanitizer).
        constexpr int windowBottom = (textRows - 1) * cellHeight;  // first pixel row of text row 30
        for (int y = cellHeight; y < windowBottom; y += cellHeight)
            std::memcpy(rowAt(y - cellHeight), rowAt(y), std::size_t(cellHeight) * screenWidth);
        std::fill_n(rowAt(windowBottom - cellHeight), std::size_t(cellHeight) * screenWidth, std::uint8_t(0));
        std::memmove(textGrid_.data(), textGrid_.data() + textColumns,
                     std::size_t(textRows - 2) * textColumns);
        std::memmove(extraGrid_.data(), extraGrid_.data() + textColumns,
                     std::size_t(textRows - 2) * textColumns);
        ++textRevision_;
        clearText(textRows - 1, textRows - 1, 1, textColumns);
        row_ = textRows - 1;
    }
    column_ = 1;
}

void Display::clearText(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    for (int row = firstRow; row <= lastRow; ++row) {
        char* cells = textGrid_.data() + std::size_t(row - 1) * textColumns;
        std::fill(cells + (firstColumn - 1), cells + lastColumn, ' ');
        std::uint8_t* extras = extraGrid_.data() + std::size_t(row - 1) * textColumns;
        std::fill(extras + (firstColumn - 1), extras + lastColumn, std::uint8_t(0));
        ++textRevision_;
    }
}

std::string Display::printedLine(int row) const {
    const std::string_view cells = printedText(row);
    const std::uint8_t* extras = extraGrid_.data() + std::size_t(row - 1) * textColumns;
    std::string line;
    line.reserve(cells.size());
    std::size_t run = 0;  // the first code page cell not yet converted
    for (std::size_t i = 0; i <= cells.size(); ++i) {
        if (i < cells.size() && extras[i] == 0) continue;
        line += utf8FromCp866(cells.substr(run, i - run));
        if (i < cells.size()) appendUtf8(line, extraGlyphCodePoints[extras[i] - 1u]);
        run = i + 1;
    }
    return line;
}

void Display::printText(std::string_view text, bool lineBreakAfter) {
    emitText(text);
    finishPrint(lineBreakAfter);
}

void Display::printInteger(int value, bool lineBreakAfter) {
    std::string text = signedField(value < 0, std::llabs(value), ' ', 0);
    text += ' ';
    emitText(text);
    finishPrint(lineBreakAfter);
}

void Display::printFormatted(std::string_view picture, float value, bool lineBreakAfter) {
    std::string text;
    if (picture == "+##.#") {
        // Tenths of the exact value: a single times ten is exact in double.
        const long long tenths = roundPictureValue(double(value) * 10.0);
        const long long magnitude = std::llabs(tenths);
        text = signedField(tenths < 0, magnitude / 10, '+', 3);
        text += '.';
        text += char('0' + magnitude % 10);
    } else if (picture == "####") {
        const long long whole = roundPictureValue(value);
        text = signedField(whole < 0, std::llabs(whole), 0, 4);
    } else if (picture == "L = #### m") {
        const long long whole = roundPictureValue(value);
        text = "L = " + signedField(whole < 0, std::llabs(whole), 0, 4) + " m";
    } else {
        stopProgram(illegalFunctionCall);
    }
    emitText(text);
    finishPrint(lineBreakAfter);
}

void Display::printSpaces(int n) {
    if (n < 0) stopProgram(illegalFunctionCall);
    for (int i = 0; i < n; ++i) putGlyph(' ');
    touch();
}

std::size_t cellCount(std::string_view text) {
    std::size_t cells = 0;
    for (std::size_t at = 0; at < text.size(); ++cells) at += cellBytes(text, at);
    return cells;
}

std::string paddedToCells(std::string_view text, std::size_t cells) {
    std::string out;
    std::size_t taken = 0;
    for (std::size_t at = 0; at < text.size() && taken < cells; ++taken) {
        const std::size_t width = cellBytes(text, at);
        out.append(text.substr(at, width));
        at += width;
    }
    out.append(cells - taken, ' ');
    return out;
}

std::string fontText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(utf8.substr(i), c);
        if (length == 0) break;
        i += length;
        // The lead byte is the code page's house sign, which no text shows.
        const int byte = codePageByte(c);
        if (byte >= 0 && byte != extraGlyphLead) {
            out.push_back(char(byte));
            continue;
        }
        const auto extra = std::find(extraGlyphCodePoints.begin(), extraGlyphCodePoints.end(), c);
        if (extra == extraGlyphCodePoints.end()) {
            out.push_back(' ');
            continue;
        }
        out.push_back(char(extraGlyphLead));
        out.push_back(char(extraGlyphBase + std::size_t(extra - extraGlyphCodePoints.begin())));
    }
    return out;
}

}  // namespace mishen
