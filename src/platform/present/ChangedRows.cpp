// Changed rows by comparing each raster row with the copy of the shown one;
// in a changed row, the first and last differing columns.
#include "platform/present/ChangedRows.h"

#include <algorithm>
#include <cstring>

namespace mishen {

// Brings the kept copy up to date with the display and reports what differed, joining near rows
// into one band. The result refers to a member list that the next call clears and refills, so it
// must be used before then.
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
        // The row is known to differ, so both scans stop inside it without a bounds check.
        int left = 0;
        while (now[left] == before[left]) ++left;
        int right = screenWidth - 1;
        while (now[right] == before[right]) --right;
        std::memcpy(before, now, rowBytes);
        // With joinGap 4, changed rows 10 and 15 join, since 15 - 10 - 1 = 4, while 10 and 16 stay
        // apart.
        if (!bands_.empty() && y - bands_.back().last - 1 <= joinGap) {
            RowBand& band = bands_.back();
            band.last = y;
            band.firstColumn = std::min(band.firstColumn, left);
            band.lastColumn = std::max(band.lastColumn, right);
        } else {
            bands_.push_back({y, y, left, right});
        }
    }
    return bands_;
}

}  // namespace mishen
