// The program's icon as a square image of any size, for the window, the
// desktop and the page.
#pragma once

#include <vector>

#include "platform/present/Rgb.h"

namespace mishen {

// The icon as size x size pixels (1 to 4096), 0xAARRGGBB, rows top to
// bottom, in a square with rounded, transparent corners. Each icon pixel is
// the average of the picture's pixels it covers, weighted by how much of each
// it covers: at the picture's own size that is the picture itself, at whole
// fractions whole blocks, and above it each pixel repeated. Throws
// std::invalid_argument for other sizes.
std::vector<Argb> iconPixels(int size);

}  // namespace mishen
