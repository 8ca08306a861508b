// Which rows of the picture differ from the one last shown, and between which
// columns, so that presenting converts and sends only those. Keeps a copy of
// the shown raster and palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/Display.h"

namespace mishen {

// Rows first to last of the raster, both included, and in them the columns
// firstColumn to lastColumn that hold every change (the whole row unless said).
struct RowBand {
    int first = 0;
    int last = 0;
    int firstColumn = 0;
    int lastColumn = screenWidth - 1;
    bool operator==(const RowBand&) const = default;
};

class ChangedRows {
public:
    // Changed rows with at most this many unchanged rows between them make one
    // band: a few larger updates cost less than many thin ones.
    static constexpr int joinGap = 4;

    // The bands of rows that differ from the copy, top to bottom, and the
    // display's picture becomes the copy. Every row is one band when there is no
    // copy yet or the palette changed (a palette entry recolours whole rows).
    const std::vector<RowBand>& update(const Display& display);
    // Drops the copy: the next update reports every row (the shown picture was lost).
    void forget() { valid_ = false; }

private:
    std::vector<std::uint8_t> shown_ = std::vector<std::uint8_t>(std::size_t(screenWidth) * screenHeight);
    Palette palette_{};
    bool valid_ = false;
    std::vector<RowBand> bands_;
};

}  // namespace mishen
