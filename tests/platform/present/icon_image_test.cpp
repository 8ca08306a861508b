// The program's icon at the sizes the desktop, Windows and the page use:
// transparent rounded corners, no blurring at the picture's own size, and
// areas of one colour keeping that colour exactly when scaled down, also by
// factors that are not whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "figures/Icon.h"
#include "platform/present/IconImage.h"

namespace mishen::test {
namespace {

constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string hex(Argb value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", unsigned(value));
    return text;
}

TEST(IconPixels, HasTransparentCornersAndAnOpaqueMiddleAtEverySize) {
    for (int size : iconSizes) {
        const std::vector<Argb> icon = iconPixels(size);
        ASSERT_EQ(icon.size(), std::size_t(size * size)) << size;
        const auto at = [&](int x, int y) { return icon[std::size_t(y * size + x)]; };
        const int last = size - 1;
        // The corner's rounding has a radius of about a sixth of the side: only
        // at 16 pixels does it reach into the corner pixel, and then only a little.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
            if (size == 16)
                EXPECT_LT(at(x, y) >> 24, 0x40u) << "16x16 corner (" << x << ", " << y << ")";
            else
                EXPECT_EQ(at(x, y) >> 24, 0u) << size << "x" << size << " corner (" << x << ", " << y << ")";
        }
        EXPECT_EQ(at(size / 2, size / 2) >> 24, 0xFFu) << size << "x" << size << " middle";
        // The middle of each edge is inside the rounded square.
        for (auto [x, y] : {std::pair{size / 2, 0}, std::pair{0, size / 2}, std::pair{last, size / 2},
                            std::pair{size / 2, last}})
            EXPECT_EQ(at(x, y) >> 24, 0xFFu) << size << "x" << size << " edge (" << x << ", " << y << ")";
    }
}

TEST(IconPixels, AtThePicturesOwnSizeIsThePictureUnblurred) {
    Display display;
    drawIcon(display);
    const std::array<Argb, 16> shown = shownColours(display);
    const std::vector<Argb> icon = iconPixels(iconSourceSize);
    for (int y = 0; y < iconSourceSize; ++y)
        for (int x = 0; x < iconSourceSize; ++x) {
            const Argb pixel = icon[std::size_t(y * iconSourceSize + x)];
            if (pixel >> 24 != 0xFF) continue;  // the corners' edge
            const Argb expected = shown[display.pixel(iconArea.x1 + x, iconArea.y1 + y)];
            ASSERT_EQ(hex(pixel), hex(expected)) << "first differing pixel (" << x << ", " << y << ")";
        }
}

TEST(IconPixels, AreasOfOneColourKeepItExactlyAtEverySize) {
    // Light cyan sky (21, 63, 63) above the left of the picture and green
    // ground (0, 42, 0) below its middle, both wider than one pixel of the
    // smallest icon.
    for (int size : iconSizes) {
        const std::vector<Argb> icon = iconPixels(size);
        EXPECT_EQ(hex(icon[std::size_t(size / 4)]), "FF55FFFF") << size << "x" << size << " sky";
        EXPECT_EQ(hex(icon[std::size_t((size - 1) * size + size / 2)]), "FF00AA00")
            << size << "x" << size << " ground";
    }
}

TEST(IconPixels, RefusesSizesOutOfRange) {
    for (int size : {0, -1, 4097}) EXPECT_THROW(iconPixels(size), std::invalid_argument) << size;
}

TEST(IconPixels, ShowsAirshipAndBurstInTheDemonstrationsColours) {
    // At the picture's own size: the middle of the airship's hull (colour 0,
    // which the demonstration shows bright blue) and of the burst (light red).
    const std::vector<Argb> icon = iconPixels(iconSourceSize);
    const auto at = [&](int x, int y) { return hex(icon[std::size_t(y * iconSourceSize + x)]); };
    EXPECT_EQ(at(164, 34), "FF0000FF") << "hull";
    EXPECT_EQ(at(164, 122), "FFFF5555") << "burst";
}

}  // namespace
}  // namespace mishen::test
