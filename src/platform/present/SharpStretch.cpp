// Sharp scaling on the processor: per target column and row, the two source
// pixels it falls between and how far, worked out once per size.
#include "platform/present/SharpStretch.h"

#include <algorithm>

namespace mishen {
namespace {

// a and b blended byte by byte, b weighing weight / 256: two bytes at a time.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t oddBytes = ((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8 & 0x00ff00ffu;
    const std::uint32_t evenBytes =
        (((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) >> 8 & 0x00ff00ffu;
    return oddBytes | evenBytes << 8;
}

}  // namespace

SharpStretch::SharpStretch(int width, int height, int wholeFactor)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      columns_(samples(width_, screenWidth, wholeFactor)),
      rows_(samples(height_, screenHeight, wholeFactor)) {
    for (auto& line : lines_) line.resize(std::size_t(width_));
}

// Target pixel t's centre lies at (t + 1/2) * enlarged / target - 1/2 in the
// enlarged picture, between enlarged pixels i and i + 1, which are source
// pixels i / factor and (i + 1) / factor. Exact integers: no drift across a row.
std::vector<SharpStretch::Sample> SharpStretch::samples(int target, int source, int factor) {
    factor = std::max(1, factor);
    const std::int64_t enlarged = std::int64_t(source) * factor;
    std::vector<Sample> out(static_cast<std::size_t>(target));
    for (int t = 0; t < target; ++t) {
        const std::int64_t numerator = (2 * std::int64_t(t) + 1) * enlarged - target;
        const std::int64_t denominator = 2 * std::int64_t(target);
        Sample& s = out[std::size_t(t)];
        if (numerator <= 0) {
            s = {0, 0, 0};
            continue;
        }
        const std::int64_t i = numerator / denominator;
        if (i >= enlarged - 1) {
            s = {source - 1, source - 1, 0};
            continue;
        }
        s.a = int(i / factor);
        s.b = int((i + 1) / factor);
        const std::int64_t rest = numerator - i * denominator;
        s.weight = s.a == s.b ? 0 : std::uint32_t((rest * 256 + denominator / 2) / denominator);
        if (s.weight == 0) s.b = s.a;
        if (s.weight >= 256) s = {s.b, s.b, 0};
    }
    return out;
}

RowBand SharpStretch::targetRows(int first, int last) const {
    RowBand band{0, -1};
    bool found = false;
    for (int y = 0; y < height_; ++y) {
        const Sample& s = rows_[std::size_t(y)];
        if (s.b < first || s.a > last) continue;
        if (!found) band.first = y;
        band.last = y;
        found = true;
    }
    return band;
}

const std::uint32_t* SharpStretch::line(const Display& display, const std::array<std::uint32_t, 16>& colours,
                                        int row, int keep) {
    for (std::size_t i = 0; i < 2; ++i)
        if (lineRows_[i] == row) return lines_[i].data();
    const std::size_t slot = lineRows_[0] == keep ? 1 : 0;
    std::uint32_t* out = lines_[slot].data();
    const std::uint8_t* in = display.row(row);
    for (int x = 0; x < width_; ++x) {
        const Sample& s = columns_[std::size_t(x)];
        const std::uint32_t a = colours[in[s.a] & 15u];
        const std::uint32_t b = colours[in[s.b] & 15u];
        out[x] = s.weight == 0 || a == b ? a : blend(a, b, s.weight);
    }
    lineRows_[slot] = row;
    return out;
}

void SharpStretch::draw(const Display& display, const std::array<std::uint32_t, 16>& colours, int first,
                        int last, std::uint32_t* out, std::size_t pitch) {
    // The raster may have changed since the last draw.
    lineRows_ = {-1, -1};
    first = std::max(first, 0);
    last = std::min(last, height_ - 1);
    for (int y = first; y <= last; ++y) {
        const Sample& s = rows_[std::size_t(y)];
        std::uint32_t* target = out + std::size_t(y - first) * pitch;
        const std::uint32_t* a = line(display, colours, s.a, s.b);
        if (s.weight == 0) {
            std::copy(a, a + width_, target);
            continue;
        }
        const std::uint32_t* b = line(display, colours, s.b, s.a);
        for (int x = 0; x < width_; ++x) target[x] = a[x] == b[x] ? a[x] : blend(a[x], b[x], s.weight);
    }
}

}  // namespace mishen
