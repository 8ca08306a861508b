// The picture as a PNG file's bytes, in the exact colours it is shown in: the
// one writer of the screen renderer, the desktop window's snapshots and the
// page's.
#pragma once

#include <cstdint>
#include <vector>

namespace mishen {

class Display;

// A 640 x 480 4-bit indexed PNG whose palette holds the display's 16 colours
// as shown (each 6-bit component as v * 255 / 63). Empty when libpng fails.
std::vector<std::uint8_t> encodePng(const Display& display);

}  // namespace mishen
