// Sharp scaling on the processor: a whole factor that fills the target is the
// nearest-neighbour picture exactly; a remainder blends only the pixels on
// block edges; below 1x every one-pixel stroke still shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "platform/present/SharpStretch.h"

namespace mishen {
namespace {

// Attribute n shown as grey n * 17 in every byte, so a blend shows as a grey
// between its two ends.
std::array<std::uint32_t, 16> greys() {
    std::array<std::uint32_t, 16> table{};
    for (std::uint32_t n = 0; n < 16; ++n) table[n] = (n * 17) * 0x01010101u;
    return table;
}

std::vector<std::uint32_t> drawn(SharpStretch& stretch, const Display& display, int first, int last) {
    std::vector<std::uint32_t> out(std::size_t(stretch.width()) * std::size_t(last - first + 1));
    stretch.draw(display, greys(), first, last, out.data(), std::size_t(stretch.width()));
    return out;
}

TEST(SharpStretch, AWholeFactorThatFillsTheTargetIsNearestNeighbourExactly) {
    Display display;
    display.setGraphicsMode();
    // A pattern of every attribute, changing at every pixel in both directions.
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) display.setPixel(float(x), float(y), (x * 7 + y * 3) % 16);
    for (const int factor : {1, 2, 3}) {
        SharpStretch stretch(screenWidth * factor, screenHeight * factor, factor);
        const std::vector<std::uint32_t> out = drawn(stretch, display, 0, screenHeight * factor - 1);
        for (int y = 0; y < screenHeight * factor; ++y)
            for (int x = 0; x < screenWidth * factor; ++x) {
                const std::uint32_t expected = greys()[display.row(y / factor)[x / factor]];
                const std::uint32_t got =
                    out[std::size_t(y) * std::size_t(screenWidth * factor) + std::size_t(x)];
                ASSERT_EQ(got, expected)
                    << "first difference at (" << x << ", " << y << "), factor " << factor;
            }
    }
}

TEST(SharpStretch, TheRemainderBlendsOnlyThePixelsAtABlockEdge) {
    // Black left half, white right half, 2x stretched to 1300 wide (from 1280):
    // the edge lies between two enlarged pixels, and at most two target pixels
    // fall between them.
    Display display;
    display.setGraphicsMode();
    display.fillBox(320, 0, 639, 479, 15);
    SharpStretch stretch(1300, 975, 2);
    const std::vector<std::uint32_t> row = drawn(stretch, display, 100, 100);
    int blended = 0;
    for (int x = 0; x < 1300; ++x) {
        const std::uint32_t v = row[std::size_t(x)];
        if (v != 0 && v != 0xffffffffu) {
            ++blended;
            EXPECT_NEAR(x, 650, 1) << "a blended pixel away from the edge";
        }
        if (x < 640) {
            EXPECT_EQ(v, 0u) << "x " << x;
        }
        if (x > 660) {
            EXPECT_EQ(v, 0xffffffffu) << "x " << x;
        }
    }
    EXPECT_LE(blended, 2);
}

TEST(SharpStretch, BelowOneTimesEveryOnePixelStrokeShows) {
    // 533 x 400: the picture in a 600 x 400 window. Each stroke white on black;
    // at least 3/8 of white where it passes.
    constexpr int width = 533, height = 400;
    constexpr std::uint32_t faint = 96;
    SharpStretch stretch(width, height, 0);
    for (int y = 0; y < screenHeight; ++y) {
        Display display;
        display.setGraphicsMode();
        display.drawLine(0, float(y), 639, float(y), 15);
        const RowBand rows = stretch.targetRows(y, y);
        ASSERT_LE(rows.first, rows.last) << "row " << y << " reaches no target row";
        const std::vector<std::uint32_t> out = drawn(stretch, display, rows.first, rows.last);
        std::uint32_t brightest = 0;
        for (int r = 0; r <= rows.last - rows.first; ++r)
            brightest = std::max(brightest, out[std::size_t(r) * width + width / 2] & 0xffu);
        EXPECT_GE(brightest, faint) << "the line on row " << y << " fades away";
    }
    for (int x = 0; x < screenWidth; ++x) {
        Display display;
        display.setGraphicsMode();
        display.drawLine(float(x), 0, float(x), 479, 15);
        const std::vector<std::uint32_t> out = drawn(stretch, display, height / 2, height / 2);
        std::uint32_t brightest = 0;
        for (const std::uint32_t v : out) brightest = std::max(brightest, v & 0xffu);
        EXPECT_GE(brightest, faint) << "the line on column " << x << " fades away";
    }
}

TEST(SharpStretch, TargetRowsOfAChangedRasterRow) {
    SharpStretch exact(1280, 960, 2);
    EXPECT_EQ(exact.targetRows(10, 12), (RowBand{20, 25}));
    // 480 rows to 768: target row 1 lies between raster rows 0 and 1.
    SharpStretch stretched(1024, 768, 1);
    EXPECT_EQ(stretched.targetRows(0, 0), (RowBand{0, 1}));
    EXPECT_EQ(stretched.targetRows(479, 479).last, 767);
}

}  // namespace
}  // namespace mishen
