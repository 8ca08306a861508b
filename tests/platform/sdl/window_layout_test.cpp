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
    Box firstKey;  // «Вверх»; the others follow it
    int step;      // from one key to the next along the column or the row
    int perLine;   // keys in a column or a row; the next row laneStep lower
    int laneStep;
    int labelScale;
};

// Beside the picture one column of fifteen keys, as wide as «Во весь экран»
// (13 x 8 pixels a label pixel) and a quarter side; a key's height the side
// (a tenth of the shorter window side, at least 48), shortened to fit all
// fifteen with a quarter of it between them (74 quarters), the column centred
// in the strip's height. Under it four rows of four, the last row three.
const KeysCase keysCases[] = {
    // Side 76: fifteen keys of 768 x 4 / 74 = 41 with 10 between, 755 rows
    // from row 6; 104 + 19 wide.
    {"1366x768: the keys in the margin, the picture untouched",
     1366,
     768,
     {171, 0, 1024, 768},
     {1195, 0, 171, 768},
     {1219, 6, 123, 41},
     51,
     15,
     0,
     1},
    // Side 108: the strip 208 + 3 x 27 = 289 wide, more than the margin of
    // 240: the picture keeps its size and moves left; keys of 1080 x 4 / 74 =
    // 58 with 14 between, 1066 rows from row 7.
    {"Full HD: twice the letters, the picture moved aside",
     1920,
     1080,
     {95, 0, 1440, 1080},
     {1631, 0, 289, 1080},
     {1658, 7, 235, 58},
     72,
     15,
     0,
     2},
    // Side 48: the strip 104 + 36 = 140 wide; keys of 480 x 4 / 74 = 25 with
    // 6 between, 459 rows from row 10.
    {"640x480: the picture makes room on the right",
     640,
     480,
     {0, 52, 500, 375},
     {500, 0, 140, 480},
     {512, 10, 116, 25},
     31,
     15,
     0,
     1},
    {"700x480: the picture makes room, smaller",
     700,
     480,
     {0, 30, 560, 420},
     {560, 0, 140, 480},
     {572, 10, 116, 25},
     31,
     15,
     0,
     1},
    // Four rows of 48 with 12 between and around: 252 under the picture;
    // four keys of 112 a row with 6 between.
    {"portrait: four rows under the picture",
     480,
     640,
     {0, 14, 480, 360},
     {0, 388, 480, 252},
     {7, 400, 112, 48},
     118,
     4,
     60,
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
        const bool column = c.perLine == int(layout.keys.keys.size());
        for (std::size_t i = 0; i < layout.keys.keys.size(); ++i) {
            const int along = int(i) % c.perLine * c.step;
            const int lane = int(i) / c.perLine * c.laneStep;
            const Box expected = column ? Box{first.x, first.y + along, first.w, first.h}
                                        : Box{first.x + along, first.y + lane, first.w, first.h};
            EXPECT_EQ(layout.keys.keys[i], expected) << "key " << i;
            const Box& key = layout.keys.keys[i];
            const Box& picture = layout.picture.target;
            const bool apart = key.x >= picture.x + picture.w || key.x + key.w <= picture.x ||
                               key.y >= picture.y + picture.h || key.y + key.h <= picture.y;
            EXPECT_TRUE(apart) << "key " << i << " covers the picture";
        }
    }
}

// The data screen's sixteen keys in the same strip: beside the picture two
// columns of eight, each (strip's room for a label, less a gap) / 2 wide and
// the side high with a quarter side between, row by row; under it four rows
// of four, as the common keys are.
TEST(WindowLayout, TheDataScreensKeysComeInPairsBesideThePictureAndInRowsUnderIt) {
    struct Case {
        const char* what;
        int width, height;
        Box first;   // «Вверх»
        int across;  // to the key beside it (the next in its row)
        int down;    // to the row under it
        int perRow;
    };
    const Case cases[] = {
        // Side 76: (123 - 19) / 2 = 52 wide, 8 x 76 + 7 x 19 = 741 of 768 rows.
        {"1366x768", 1366, 768, {1219, 13, 52, 76}, 71, 95, 2},
        // Side 48: (116 - 12) / 2 = 52 wide, 8 x 48 + 7 x 12 = 468 of 480 rows.
        {"640x480", 640, 480, {512, 6, 52, 48}, 64, 60, 2},
        {"portrait", 480, 640, {7, 400, 112, 48}, 118, 60, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowLayout common = layoutWindow(c.width, c.height, true, ScaleMode::fill);
        const WindowLayout data = layoutWindow(c.width, c.height, true, ScaleMode::fill, KeySet::problemData);
        EXPECT_EQ(data.picture, common.picture);
        EXPECT_EQ(data.keys.strip, common.keys.strip);
        ASSERT_EQ(data.keys.shown, std::vector<ScreenKey>(dataScreenKeys.begin(), dataScreenKeys.end()));
        ASSERT_EQ(data.keys.keys.size(), dataScreenKeys.size());
        for (std::size_t i = 0; i < data.keys.keys.size(); ++i) {
            const int column = int(i) % c.perRow, row = int(i) / c.perRow;
            const Box expected{c.first.x + column * c.across, c.first.y + row * c.down, c.first.w, c.first.h};
            EXPECT_EQ(data.keys.keys[i], expected) << "key " << i;
        }
    }
    // The problem's world offers the common keys here.
    EXPECT_EQ(layoutWindow(640, 480, true, ScaleMode::fill, KeySet::problemWorld).keys,
              layoutWindow(640, 480, true, ScaleMode::fill).keys);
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
        // The keys' strip (280) wider than the margin: the picture moves to x 20.
        {"1600x960 with the keys: the picture's corner", 1600, 960, true, 96, 48, 8, {1196, 8, 96, 48}},
        // The picture from y 60: above it, centred in the 60 rows.
        {"640x600: above the picture", 640, 600, false, 48, 24, 4, {4, 18, 48, 24}},
        {"640x480: no margin, the top right corner", 640, 480, false, 48, 24, 4, {588, 4, 48, 24}},
        // The picture 560x420 from y 30: margins of 30 above and below, too low.
        {"700x480 with the keys: the picture's corner", 700, 480, true, 48, 24, 4, {508, 34, 48, 24}},
        {"1600x960, a plate too wide for the margin", 1600, 960, false, 150, 48, 8, {1282, 8, 150, 48}},
    };
    for (const auto& c : cases) {
        const WindowLayout layout = layoutWindow(c.width, c.height, c.keysShown, ScaleMode::fill);
        EXPECT_EQ(placePlate(layout, c.plateWidth, c.plateHeight, c.gap), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace mishen
