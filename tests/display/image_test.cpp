// Captured images: corners, replace and exclusive-or puts, and the viewport rule.
#include <initializer_list>

#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

// Some picture to capture and to put over.
void scribble(Display& d) {
    for (int i = 0; i < 40; ++i)
        d.drawLine(float(i * 13 % 640), float(i * 29 % 480), float(i * 71 % 640), float(i * 37 % 480),
                   i % 16);
    // Drawn last, so this block is solid colour 9 whichever lines cross it; the replace test
    // relies on that by capturing only from inside it.
    d.fillBox(100, 100, 130, 120, 9);
}

TEST(Image, CaptureTakesTheRectangleEdgesIncludedInEitherCornerOrder) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setPixel(10, 20, 3);
    d.setPixel(12, 22, 4);
    const Image image = d.captureImage(12, 22, 10, 20);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 3);
    ASSERT_EQ(image.pixels.size(), 9u);
    // Pixels are stored row by row: (10, 20) is index 0, (12, 22) is 2 * 3 + 2 = 8, and the
    // untouched middle is index 4.
    EXPECT_EQ(image.pixels[0], 3);
    EXPECT_EQ(image.pixels[8], 4);
    EXPECT_EQ(image.pixels[4], 0);
}

TEST(Image, ReplaceWritesTheImageWithItsTopLeftCornerAtThePoint) {
    DisplayRig rig;
    Display& d = rig.display;
    scribble(d);
    // 11 by 16 pixels, so the put at (629, 464) ends at 629 + 10 = 639 and 464 + 15 = 479.
    const Image image = d.captureImage(100, 100, 110, 115);
    d.putImage(629, 464, image, PutMode::replace);  // flush with the bottom right corner
    EXPECT_TRUE(areaIs(d, 629, 464, 639, 479, 9));
}

TEST(Image, TwoExclusiveOrPutsRestoreTheRaster) {
    DisplayRig rig;
    Display& d = rig.display;
    scribble(d);
    const Image image = d.captureImage(90, 95, 100, 110);
    const Display before = d;
    d.putImage(200, 150, image, PutMode::exclusiveOr);
    EXPECT_FALSE(sameRaster(d, before));
    // (210, 165) is the image's far corner, offset (10, 15), captured from (100, 110) inside the
    // block of 9.
    EXPECT_EQ(d.pixel(210, 165), before.pixel(210, 165) ^ before.pixel(100, 110));
    // The same bits applied twice cancel: p ^ q ^ q = p.
    d.putImage(200, 150, image, PutMode::exclusiveOr);
    EXPECT_TRUE(sameRaster(d, before));
}

TEST(Image, CaptureOrPutReachingOutsideTheViewportStops) {
    DisplayRig rig;
    Display& d = rig.display;
    // 11 by 16 pixels: put at x = 630 it would reach 640, one column past the edge.
    const Image image = d.captureImage(0, 0, 10, 15);
    EXPECT_THROW(d.putImage(630, 100, image, PutMode::replace), ProgramStop);
    EXPECT_THROW(d.putImage(-1, 100, image, PutMode::exclusiveOr), ProgramStop);
    EXPECT_THROW(d.captureImage(630, 0, 640, 10), ProgramStop);

    d.setViewport(0, 0, 100, 100);
    // Column 101 is on the screen but outside the viewport, and the viewport is the limit that
    // counts.
    EXPECT_THROW(d.captureImage(90, 90, 101, 100), ProgramStop);
    EXPECT_THROW(d.putImage(95, 0, image, PutMode::replace), ProgramStop);
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 479, 0));
    EXPECT_NO_THROW(d.putImage(90, 85, image, PutMode::replace));
}

TEST(Image, AnImageWithoutPixelsStops) {
    DisplayRig rig;
    EXPECT_THROW(rig.display.putImage(10, 10, Image{}, PutMode::replace), ProgramStop);
    EXPECT_THROW(rig.display.putImage(10, 10, Image{2, 2, {1, 2, 3}}, PutMode::replace), ProgramStop);
}

// A pixel is a colour 0-15: a made-up image holding anything else stops before
// the raster changes, in either mode.
TEST(Image, AnImageWithAPixelAbove15StopsWithTheRasterIntact) {
    DisplayRig rig;
    Display& d = rig.display;
    d.fillBox(10, 10, 20, 20, 5);
    const Display before = d;
    for (const PutMode mode : {PutMode::replace, PutMode::exclusiveOr}) {
        // 16 is the first value too large; 0x25 has 5 in its low four bits, so masking would pass
        // it off as the colour already there.
        for (const std::uint8_t bad : std::initializer_list<std::uint8_t>{16, 0x25, 0xFF}) {
            // The bad pixel sits in the middle: a check made while writing would already have
            // changed (10, 10) to 1, or to 5 ^ 1 = 4.
            const Image image{3, 1, {1, bad, 2}};
            EXPECT_THROW(d.putImage(10, 10, image, mode), ProgramStop) << "pixel value " << int(bad);
            EXPECT_TRUE(sameRaster(d, before)) << "pixel value " << int(bad);
        }
    }
    EXPECT_NO_THROW(d.putImage(10, 10, Image{3, 1, {1, 15, 0}}, PutMode::replace));
    EXPECT_TRUE(pixelIs(d, 11, 10, 15));
}

}  // namespace
}  // namespace mishen::test
