// The program's icon: a picture drawn with the demonstration's own figures
// (the gun, the airship, the burst where shell and bomb meet), and that
// picture as a square image of any size for window, desktop and page.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "display/Rgb.h"

namespace mishen {

// The square of the raster that drawIcon fills; what it draws beyond is not
// part of the icon.
inline constexpr ClipRect iconArea{192, 112, 447, 367};
inline constexpr int iconSourceSize = iconArea.x2 - iconArea.x1 + 1;

// Draws the icon's picture into iconArea; sets the palette it is seen in.
void drawIcon(Display& display);

// The icon as size x size pixels (1 to 4096), 0xAARRGGBB, rows top to
// bottom, in a square with rounded, transparent corners. Each icon pixel is
// the average of the picture's pixels it covers, weighted by how much of each
// it covers: at the picture's own size that is the picture itself, at whole
// fractions whole blocks, and above it each pixel repeated. Throws
// std::invalid_argument for other sizes.
std::vector<Argb> iconPixels(int size);

}  // namespace mishen
