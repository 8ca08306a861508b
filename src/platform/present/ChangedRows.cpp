// Changed rows by comparing each raster row with the copy of the shown one.
#include "platform/present/ChangedRows.h"

#include <cstring>

namespace mishen {

const std::vector<RowBand>& ChangedRows::update(const Display& display) {
    bands_.clear();
    constexpr std::size_t rowBytes = screenWidth;
    std::uint8_t* copy = shown_.data();
    if (!valid_ || display.palette() != palette_) {
        std::memcpy(copy, display.pixels(), shown_.size());
        palette_ = display.palette();
        valid_ = true;
        bands_.push_back({0, screenHeight - 1});
        return bands_;
    }
    for (int y = 0; y < screenHeight; ++y) {
        const std::uint8_t* now = display.row(y);
        std::uint8_t* before = copy + std::size_t(y) * rowBytes;
        if (std::memcmp(now, before, rowBytes) == 0) continue;
        std::memcpy(before, now, rowBytes);
        if (!bands_.empty() && y - bands_.back().last - 1 <= joinGap)
            bands_.back().last = y;
        else
            bands_.push_back({y, y});
    }
    return bands_;
}

}  // namespace mishen
