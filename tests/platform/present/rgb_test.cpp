// The shown colours of a frame: 6-bit palette entries scaled by 255/63, looked
// up per pixel, so a palette change recolours every pixel of its attribute.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "platform/present/Rgb.h"

namespace mishen {
namespace {

// Converts the whole display into a new frame. toRgb gets only a bare pointer, so the vector must
// have its full size before the call.
std::vector<Argb> shown(const Display& display) {
    std::vector<Argb> frame(std::size_t(screenWidth) * screenHeight);
    toRgb(display, frame.data());
    return frame;
}

// Rows lie one after another from the top without padding, so pixel (2, 1) is element screenWidth
// + 2. The index is not checked; callers keep x and y on the screen.
Argb at(const std::vector<Argb>& frame, int x, int y) {
    return frame[static_cast<std::size_t>(y * screenWidth + x)];
}

TEST(Rgb, DefaultPaletteShowsTheStandardColours) {
    struct Case {
        int attribute;
        Argb colour;
    };
    // With the 255/63 scaling, a palette level of 21 becomes 85 (0x55), 42 becomes 170 (0xAA) and
    // 63 becomes 255. Every colour here is built from those and 0, under an opaque top byte.
    const Case cases[] = {
        {0, 0xFF000000}, {1, 0xFF0000AA}, {3, 0xFF00AAAA},  {6, 0xFFAA5500},
        {8, 0xFF555555}, {9, 0xFF5555FF}, {14, 0xFFFFFF55}, {15, 0xFFFFFFFF},
    };
    Display display;
    display.setGraphicsMode();
    // Neighbouring pixels of different attributes, at even and odd x.
    for (const Case& c : cases) {
        // The attribute doubles as the x position, and its mirror 639 - x has the other parity:
        // attribute 1 lands at x 1 and x 638. So each one is looked up at both an even and an odd
        // x.
        display.setPixel(float(c.attribute), 7, c.attribute);
        display.setPixel(639 - float(c.attribute), 479, c.attribute);
    }
    const std::vector<Argb> frame = shown(display);
    for (const Case& c : cases) {
        EXPECT_EQ(at(frame, c.attribute, 7), c.colour) << "attribute " << c.attribute;
        EXPECT_EQ(at(frame, 639 - c.attribute, 479), c.colour) << "attribute " << c.attribute;
    }
}

TEST(Rgb, PaletteChangeRecoloursEveryPixelOfThatAttributeOnly) {
    Display display;
    display.setGraphicsMode();
    display.fillBox(0, 0, 319, 479, 1);
    display.fillBox(320, 0, 639, 479, 4);
    // The palette value holds blue in its high byte and red in its low one, the reverse of Argb.
    display.setPaletteEntry(1, 63L << 16 | 32L << 8 | 1);  // blue 63, green 32, red 1
    const std::vector<Argb> frame = shown(display);
    // Integer division drops the remainder: level 1 gives 4 and level 32 gives 129 (from 129.5),
    // so the colour is 0xFF0481FF. A conversion that rounds would give 130 for green and fail.
    const Argb changed = 0xFF000000 | Argb(1 * 255 / 63) << 16 | Argb(32 * 255 / 63) << 8 | 255;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            // The right half keeps attribute 4's default red, which shows that the new entry did
            // not spill over to another attribute.
            const Argb expected = x < 320 ? changed : 0xFFAA0000;
            ASSERT_EQ(at(frame, x, y), expected) << "pixel (" << x << ", " << y << ")";
        }
}

TEST(Rgb, RowConverterRepeatsEachPixelScaleTimesAndWritesNothingBeyond) {
    std::array<std::uint32_t, 16> table{};
    // Each entry carries its own index, so a wrong output value tells which attribute was looked
    // up.
    for (std::uint32_t i = 0; i < 16; ++i) table[i] = 0x100u + i;
    // An odd count, and a byte above 15 that stands for its low four bits.
    const std::uint8_t in[] = {0, 1, 15, 7, 16 + 5};
    const std::uint32_t expected[] = {0x100, 0x101, 0x10F, 0x107, 0x105};
    constexpr std::uint32_t untouched = 0xDEADBEEF;
    const RowConverter converter(table);
    for (int scale : {1, 2, 3}) {
        // One element more than the five pixels need, as a guard: at scale 3, fifteen values and
        // then the guard, which must stay untouched.
        std::vector<std::uint32_t> out(5 * std::size_t(scale) + 1, untouched);
        converter.convert(in, 5, scale, out.data());
        for (std::size_t i = 0; i < out.size() - 1; ++i)
            ASSERT_EQ(out[i], expected[i / std::size_t(scale)]) << "scale " << scale << ", value " << i;
        EXPECT_EQ(out.back(), untouched) << "scale " << scale;
    }
}

TEST(Rgb, ConvertingRowsFillsThoseRowsOnly) {
    Display display;
    display.setGraphicsMode();
    display.fillBox(0, 0, 639, 479, 15);
    constexpr Argb untouched = 0x12345678;
    std::vector<Argb> frame(std::size_t(screenWidth) * screenHeight, untouched);
    // Both row numbers are inclusive, and the pointer is to the start of the whole frame, not to
    // row 100. The rows checked below include 99 and 102, the nearest ones that must keep their
    // filler.
    toRgbRows(display, 100, 101, frame.data());
    for (int y : {99, 100, 101, 102})
        for (int x : {0, 639}) {
            const Argb expected = y == 100 || y == 101 ? 0xFFFFFFFF : untouched;
            EXPECT_EQ(at(frame, x, y), expected) << "pixel (" << x << ", " << y << ")";
        }
}

}  // namespace
}  // namespace mishen
