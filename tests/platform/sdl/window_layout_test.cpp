// Where the window puts the picture and the on-screen keys, for window and
// screen sizes schools have: full screen on a laptop, a projector, Full HD, a
// netbook, the window as it opens, and windows too small for the picture.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/WindowLayout.h"

namespace mishen {

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "{" << box.x << ", " << box.y << ", " << box.w << ", " << box.h << "}";
}

namespace {

struct FitCase {
    const char* what;
    int width, height;
    ScaleMode mode;
    Box target;
    int wholeFactor;
    bool exact;
};

const FitCase fitCases[] = {
    {"1366x768 full screen: 4:3 is 1024x768, 1x stretched",
     1366,
     768,
     ScaleMode::fill,
     {171, 0, 1024, 768},
     1,
     false},
    {"Full HD: 1440x1080, 2x stretched", 1920, 1080, ScaleMode::fill, {240, 0, 1440, 1080}, 2, false},
    {"1280x800 projector", 1280, 800, ScaleMode::fill, {107, 0, 1066, 800}, 1, false},
    {"1024x600 netbook", 1024, 600, ScaleMode::fill, {112, 0, 800, 600}, 1, false},
    {"the window as it opens at 1x", 640, 480, ScaleMode::fill, {0, 0, 640, 480}, 1, true},
    {"2x exactly", 1280, 960, ScaleMode::fill, {0, 0, 1280, 960}, 2, true},
    {"taller than 4:3: full width", 1280, 1024, ScaleMode::fill, {0, 32, 1280, 960}, 2, true},
    {"a little over 2x: stretched", 1300, 975, ScaleMode::fill, {0, 0, 1300, 975}, 2, false},
    {"below 1x: smooth from the raster", 600, 400, ScaleMode::fill, {33, 0, 533, 400}, 0, false},
    {"whole factors only: 1x with borders", 1366, 768, ScaleMode::integer, {363, 144, 640, 480}, 1, true},
    {"whole factors only: 2x", 1400, 1100, ScaleMode::integer, {60, 70, 1280, 960}, 2, true},
    {"whole factors only, below 1x: still smooth", 600, 400, ScaleMode::integer, {33, 0, 533, 400}, 0, false},
    {"nothing to draw on", 0, 300, ScaleMode::fill, {0, 0, 0, 0}, 0, false},
};

TEST(PictureFit, LargestFourByThreeAreaWholeFactorAndRemainder) {
    for (const FitCase& c : fitCases) {
        SCOPED_TRACE(c.what);
        const PictureFit fit = fitPicture(c.width, c.height, c.mode);
        EXPECT_EQ(fit.target, c.target);
        EXPECT_EQ(fit.wholeFactor, c.wholeFactor);
        EXPECT_EQ(fit.exact(), c.exact);
    }
}

TEST(PictureFit, FullScreenOn1366x768FillsAtLeast95PercentOfTheHeight) {
    const PictureFit fit = layoutWindow(1366, 768, true, ScaleMode::fill).picture;
    EXPECT_GE(fit.target.h * 100, 768 * 95);
}

struct KeysCase {
    const char* what;
    int width, height;
    Box picture;
    Box strip;
    Box firstKey;  // «Вверх»; the others follow it, a quarter side apart
    bool column;
    int labelScale;
};

const KeysCase keysCases[] = {
    {"1366x768: the keys in the margin, the picture untouched",
     1366,
     768,
     {171, 0, 1024, 768},
     {1195, 0, 171, 768},
     {1242, 203, 76, 76},
     true,
     1},
    {"Full HD: twice the letters",
     1920,
     1080,
     {240, 0, 1440, 1080},
     {1680, 0, 240, 1080},
     {1746, 283, 108, 108},
     true,
     2},
    {"640x480: the picture makes room on the right",
     640,
     480,
     {0, 22, 580, 435},
     {580, 0, 60, 480},
     {586, 126, 48, 48},
     true,
     1},
    {"700x480: room made by moving the picture, still exact",
     700,
     480,
     {0, 0, 640, 480},
     {640, 0, 60, 480},
     {646, 126, 48, 48},
     true,
     1},
    {"portrait: the keys under the picture",
     480,
     640,
     {0, 140, 480, 360},
     {0, 500, 480, 140},
     {126, 546, 48, 48},
     false,
     1},
};

TEST(WindowLayout, KeysBesideOrUnderThePictureNeverOverIt) {
    for (const KeysCase& c : keysCases) {
        SCOPED_TRACE(c.what);
        const WindowLayout layout = layoutWindow(c.width, c.height, true, ScaleMode::fill);
        ASSERT_TRUE(layout.keysShown);
        EXPECT_EQ(layout.picture.target, c.picture);
        EXPECT_EQ(layout.keys.strip, c.strip);
        EXPECT_EQ(layout.keys.labelScale, c.labelScale);
        const Box first = c.firstKey;
        const int step = first.w + first.w / 4;
        for (std::size_t i = 0; i < layout.keys.keys.size(); ++i) {
            const int along = int(i) * step;
            const Box expected = c.column ? Box{first.x, first.y + along, first.w, first.h}
                                          : Box{first.x + along, first.y, first.w, first.h};
            EXPECT_EQ(layout.keys.keys[i], expected) << "key " << i;
            const Box& key = layout.keys.keys[i];
            const Box& picture = layout.picture.target;
            const bool apart = key.x >= picture.x + picture.w || key.x + key.w <= picture.x ||
                               key.y >= picture.y + picture.h || key.y + key.h <= picture.y;
            EXPECT_TRUE(apart) << "key " << i << " covers the picture";
        }
    }
}

TEST(WindowLayout, WithoutKeysThePictureAloneDecides) {
    const WindowLayout layout = layoutWindow(640, 480, false, ScaleMode::fill);
    EXPECT_FALSE(layout.keysShown);
    EXPECT_EQ(layout.picture.target, (Box{0, 0, 640, 480}));
    EXPECT_TRUE(layout.picture.exact());
}

TEST(WindowLayout, StatePlateInAFreeMarginElseOverThePicturesCorner) {
    const struct {
        const char* what;
        int width, height;
        bool keysShown;
        int plateWidth, plateHeight, gap;
        Box expected;
    } cases[] = {
        // The picture 1280x960 from x 160: the left margin, centred in it.
        {"1600x960: the left margin", 1600, 960, false, 96, 48, 8, {32, 8, 96, 48}},
        {"1600x960 with the keys on the right: still the left", 1600, 960, true, 96, 48, 8, {32, 8, 96, 48}},
        // The picture from y 60: above it, centred in the 60 rows.
        {"640x600: above the picture", 640, 600, false, 48, 24, 4, {4, 18, 48, 24}},
        {"640x480: no margin, the top right corner", 640, 480, false, 48, 24, 4, {588, 4, 48, 24}},
        // The keys take the whole right margin and the picture the rest.
        {"700x480 with the keys: the picture's corner", 700, 480, true, 48, 24, 4, {588, 4, 48, 24}},
        {"1600x960, a plate too wide for the margin", 1600, 960, false, 150, 48, 8, {1282, 8, 150, 48}},
    };
    for (const auto& c : cases) {
        const WindowLayout layout = layoutWindow(c.width, c.height, c.keysShown, ScaleMode::fill);
        EXPECT_EQ(placePlate(layout, c.plateWidth, c.plateHeight, c.gap), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace mishen
