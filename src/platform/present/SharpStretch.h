// The picture scaled on the processor to any size, sharply: enlarged by a
// whole factor (each pixel a block), and that enlarged picture stretched
// linearly to the target's size, so that only the pixels on the edges of the
// blocks blend. A target exactly the whole factor's size is the enlarged
// picture itself, with no blending; below 1x (factor 0) the raster itself is
// scaled linearly, so a one-pixel stroke fades a little but never vanishes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "platform/present/ChangedRows.h"

namespace mishen {

class SharpStretch {
public:
    // A target of width x height pixels, the raster enlarged wholeFactor times first.
    SharpStretch(int width, int height, int wholeFactor);

    int width() const { return width_; }
    int height() const { return height_; }

    // The target rows that raster rows first to last reach (empty when last < first).
    RowBand targetRows(int first, int last) const;

    // Writes target rows first to last, each row `pitch` pixels after the one
    // before, colours taken through the 16-entry table (pixel values with 8
    // bits a component, in any order).
    void draw(const Display& display, const std::array<std::uint32_t, 16>& colours, int first, int last,
              std::uint32_t* out, std::size_t pitch);

private:
    // One target coordinate's two source pixels and the second one's weight (0-256).
    struct Sample {
        int a = 0, b = 0;
        std::uint32_t weight = 0;
    };
    static std::vector<Sample> samples(int target, int source, int factor);
    // Raster row stretched across, from the two kept or made afresh in the
    // place of the one that is not row keep.
    const std::uint32_t* line(const Display& display, const std::array<std::uint32_t, 16>& colours, int row,
                              int keep);

    int width_, height_;
    std::vector<Sample> columns_, rows_;
    // Two raster rows stretched across during one draw, and which rows they are.
    std::array<std::vector<std::uint32_t>, 2> lines_;
    std::array<int, 2> lineRows_{-1, -1};
};

}  // namespace mishen
