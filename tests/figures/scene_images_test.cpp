// The airship, bomb and shell images: their sizes, backgrounds and content,
// and how they travel when put by exclusive-or.
#include <gtest/gtest.h>

#include "figures/Scene.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

// Checks built images pixel by pixel against colour numbers, then draws on a 640x480 display and
// checks the screen. Each fixture test gets its own rig and images, filled in before its body
// runs, so no drawing carries over. Image coordinates count from the image's own top left corner
// and are turned into an index row by row, so x and y must lie inside the image. The drawing tests
// first fill the screen with colour 11, so another colour there comes from the call being tested.
int at(const Image& image, int x, int y) { return image.pixels[std::size_t(y * image.width + x)]; }

::testing::AssertionResult imageAreaIs(const Image& image, int x1, int y1, int x2, int y2, int colour) {
    // Both corners are included, so (0, 49) to (88, 50) is 89 x 2 = 178 pixels. The scan stops at
    // the first mismatch; corners given in reverse order would compare nothing and succeed.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (at(image, x, y) != colour)
                return ::testing::AssertionFailure() << "image pixel (" << x << ", " << y << ") is "
                                                     << at(image, x, y) << ", expected " << colour;
    return ::testing::AssertionSuccess();
}

struct BuiltImages : ::testing::Test {
    DisplayRig rig;
    DemoImages images;
    void SetUp() override { buildImages(rig.display, images); }
};

TEST_F(BuiltImages, HaveTheirCapturedSizes) {
    struct Case {
        const char* name;
        const Image& image;
        int width, height;
    };
    for (const Case& c :
         {Case{"airship", images.airshipImage, 89, 51}, Case{"bomb body", images.bombBodyImage, 11, 16},
          Case{"bomb neck", images.bombNeckImage, 5, 4}, Case{"bomb tail", images.bombTailImage, 11, 7},
          Case{"shell", images.shellImage, 7, 7}}) {
        EXPECT_EQ(c.image.width, c.width) << c.name;
        EXPECT_EQ(c.image.height, c.height) << c.name;
        // Indexing by y * width + x relies on this: 89 x 51 means 4539 stored pixels, with no
        // padding between rows.
        EXPECT_EQ(c.image.pixels.size(), std::size_t(c.width * c.height)) << c.name;
    }
}

TEST_F(BuiltImages, AirshipIsABlueHullWithAGondolaOnSky) {
    const Image& a = images.airshipImage;  // hull centre at image (44, 22)
    for (auto [x, y] : {std::pair{0, 0}, {88, 0}, {0, 50}, {88, 50}})
        EXPECT_EQ(at(a, x, y), 11) << x << "," << y;
    EXPECT_TRUE(imageAreaIs(a, 0, 49, 88, 50, 11));  // below the gondola
    EXPECT_EQ(at(a, 44, 22), 0);                     // hull
    EXPECT_EQ(at(a, 33, 45), 5);                     // gondola, below the windows
    // The hull reaches 39 pixels either side of its centre and 16 above it.
    EXPECT_EQ(at(a, 5, 22), 8);
    // Each limit is checked from both sides: 44 - 39 = 5 is the last border column and 4 is
    // already sky, so a hull one pixel too small or too large fails.
    EXPECT_EQ(at(a, 4, 22), 11);
    EXPECT_EQ(at(a, 83, 22), 8);
    EXPECT_EQ(at(a, 84, 22), 11);
    EXPECT_EQ(at(a, 44, 6), 8);
    EXPECT_EQ(at(a, 44, 5), 11);
}

TEST_F(BuiltImages, BombPartsAreGreyBoxesWithDarkBordersAndTheTailCarriesSky) {
    const Image& body = images.bombBodyImage;
    EXPECT_TRUE(imageAreaIs(body, 0, 0, 10, 0, 8));
    // The box closes at row 12 although the image is 16 rows high, so the side checks stop there
    // too.
    EXPECT_TRUE(imageAreaIs(body, 0, 12, 10, 12, 8));
    EXPECT_TRUE(imageAreaIs(body, 0, 0, 0, 12, 8));
    EXPECT_TRUE(imageAreaIs(body, 10, 0, 10, 12, 8));

    const Image& neck = images.bombNeckImage;
    EXPECT_TRUE(imageAreaIs(neck, 0, 0, 4, 0, 8));
    EXPECT_TRUE(imageAreaIs(neck, 0, 3, 4, 3, 8));
    EXPECT_TRUE(imageAreaIs(neck, 1, 1, 3, 2, 7));

    const Image& tail = images.bombTailImage;
    EXPECT_TRUE(imageAreaIs(tail, 0, 0, 10, 1, 11));
    EXPECT_TRUE(imageAreaIs(tail, 0, 2, 10, 2, 8));
    EXPECT_TRUE(imageAreaIs(tail, 0, 6, 10, 6, 8));
    EXPECT_TRUE(imageAreaIs(tail, 1, 3, 9, 5, 7));
}

TEST_F(BuiltImages, ShellIsAGreyDiscOnGround) {
    const Image& s = images.shellImage;
    // The disc reaches 3 pixels from its centre (3, 3), enough to touch the middle of each side
    // but not the corners.
    for (auto [x, y] : {std::pair{0, 0}, {6, 0}, {0, 6}, {6, 6}}) EXPECT_EQ(at(s, x, y), 2) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 3}, {6, 3}, {3, 0}, {3, 6}}) EXPECT_EQ(at(s, x, y), 8) << x << "," << y;
    EXPECT_EQ(at(s, 3, 3), 7);
}

TEST_F(BuiltImages, ShellPutTwiceByExclusiveOrOnSkyShowsThenRestores) {
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 479, 11);
    d.putImage(300, 100, images.shellImage, PutMode::exclusiveOr);
    // Ground 2 over sky 11 gives 9 around the disc; the rim shows as 3, the inside as 12.
    for (auto [x, y] : {std::pair{300, 100}, {306, 100}, {300, 106}, {306, 106}})
        EXPECT_TRUE(pixelIs(d, x, y, 9));
    // In bits, 8 ^ 11 is 1000 ^ 1011 = 0011, and 7 ^ 11 is 0111 ^ 1011 = 1100.
    EXPECT_TRUE(pixelIs(d, 300, 103, 3));
    EXPECT_TRUE(pixelIs(d, 303, 103, 12));
    EXPECT_TRUE(areaIs(d, 290, 90, 299, 116, 11));
    EXPECT_TRUE(areaIs(d, 307, 90, 316, 116, 11));

    // The second put must use the same position to undo the first: 11 ^ 2 = 9, then 9 ^ 2 = 11.
    d.putImage(300, 100, images.shellImage, PutMode::exclusiveOr);
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 479, 11));
}

TEST_F(BuiltImages, BombTailPutOnSkyTurnsItsSkyRowsIntoColourZero) {
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 479, 11);
    d.putImage(200, 50, images.bombTailImage, PutMode::exclusiveOr);
    // The tail's two top rows are 11 themselves, and 11 ^ 11 = 0.
    EXPECT_TRUE(areaIs(d, 200, 50, 210, 51, 0));
    EXPECT_TRUE(areaIs(d, 200, 52, 210, 52, 8 ^ 11));
    d.putImage(200, 50, images.bombTailImage, PutMode::exclusiveOr);
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 479, 11));
}

TEST(Airship, DrawnAnywhereHasItsHullCentredOnThePoint) {
    DisplayRig rig;
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 479, 11);
    drawAirship(d, 320, 240);
    EXPECT_TRUE(pixelIs(d, 320, 240, 0));
    EXPECT_TRUE(pixelIs(d, 281, 240, 8));
    EXPECT_TRUE(pixelIs(d, 359, 240, 8));
    EXPECT_TRUE(pixelIs(d, 280, 240, 11));
    EXPECT_TRUE(pixelIs(d, 360, 240, 11));
    // Gondola box (307,253)-(333,266) with three windows on row 258.
    EXPECT_TRUE(areaIs(d, 307, 266, 333, 266, 8));
    EXPECT_TRUE(pixelIs(d, 310, 263, 5));
    for (int x : {312, 320, 328}) {
        EXPECT_TRUE(pixelIs(d, x - 2, 258, 8)) << x;
        EXPECT_TRUE(pixelIs(d, x + 2, 258, 8)) << x;
    }
    // The gondola's last row lies 26 below the centre; in the built image that is row 22 + 26 =
    // 48, just above its sky rows.
    EXPECT_TRUE(areaIs(d, 0, 267, 639, 479, 11));
}

}  // namespace
}  // namespace mishen::test
