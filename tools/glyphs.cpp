// mishen_glyphs: a picture of the letters the font adds to code page 866,
// each under the code page letter it is drawn after, and lines of words that
// use them, as the display draws them (docs/images/extra-glyphs.png).
//
//   mishen_glyphs OUT.png [SCALE]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Font.h"
#include "platform/png/PngWriter.h"

namespace {

using namespace mishen;

// The code page letter each added one is drawn after, in the table's order.
constexpr std::string_view lookAlikes[extraGlyphCount] = {"Г", "г", "I", "i", "Э", "э", "Г", "г", "К", "к",
                                                          "Н", "н", "О", "о", "Y", "y", "Y", "у", "h", "h"};

constexpr std::string_view samples[] = {
    "Українська: гармата, ґанок, кут підйому",
    "Беларуская: гармата, снарад, вугал",
    "Қазақша: зеңбірек, снаряд, биіктік, ұшу,",
    "әуе кемесі, бағыт, өлшем, үдеу, һа",
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: mishen_glyphs OUT.png [SCALE]\n", stderr);
        return 2;
    }
    const int scale = argc > 2 ? std::atoi(argv[2]) : 2;
    Display display;
    display.setGraphicsMode();
    // Two rows of pairs: the code page's letter in grey, the added one in white beneath it.
    for (std::size_t k = 0; k < extraGlyphCount; ++k) {
        const int column = 2 + 3 * int(k % 10);
        const int row = 2 + 3 * int(k / 10);
        display.setTextColor(lightGrey);
        display.setTextPosition(row, column);
        display.printText(fontText(lookAlikes[k]), false);
        display.setTextColor(white);
        display.setTextPosition(row + 1, column);
        std::string added;
        added += char(extraGlyphLead);
        added += char(extraGlyphBase + k);
        display.printText(added, false);
    }
    int row = 9;
    for (std::string_view sample : samples) {
        display.setTextPosition(row++, 2);
        display.printText(fontText(sample), false);
    }
    // The part of the raster with text, scaled.
    const int width = 8 * 44, height = 16 * (row + 1);
    std::vector<std::uint32_t> pixels(std::size_t(width * scale) * std::size_t(height * scale));
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            const Rgb6 c = display.palette()[display.pixel(x / scale, y / scale)];
            pixels[std::size_t(y) * std::size_t(width * scale) + std::size_t(x)] =
                0xFF000000u | std::uint32_t(c.r * 255 / 63) << 16 | std::uint32_t(c.g * 255 / 63) << 8 |
                std::uint32_t(c.b * 255 / 63);
        }
    return writeArgbPng(argv[1], pixels.data(), width * scale, height * scale) ? 0 : 1;
}
