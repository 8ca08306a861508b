// The plate that shows the lesson's state (paused, slowed, sped up) beside or
// over the picture: drawn by the platform in the program's own 8 x 16 font,
// as colour attributes of the standard palette, never into the lesson's raster,
// so that snapshots and every picture of the lesson show the lesson alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mishen {

struct PlateImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // colour attributes, row by row
    bool empty() const { return width == 0; }
};

// The plate for the clock's plate text (UTF-8: Russian letters, ASCII and the
// signs ×, ½, ¼ and ⅛, which the code page lacks and the plate draws in the
// font's style), each font pixel drawn scale times; empty for an empty text.
PlateImage drawStatePlate(const std::string& text, int scale);

// A plate of several lines (the help), left aligned, the same way; an empty
// line leaves a line's room.
PlateImage drawTextPlate(const std::vector<std::string>& lines, int scale);

// The plate's font scale for a picture of this height: the lesson's own text size.
int plateScale(int pictureHeight);

}  // namespace mishen
