// Captured images: a rectangle of the raster copied row by row, put back over
// the raster or combined with it by exclusive-or.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/Display.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

// Rows of the system's images are a few bytes wide: eight at a time through a
// fixed-size copy beats a library call per row.
inline void copyRow(std::uint8_t* out, const std::uint8_t* in, std::size_t n) {
    for (; n >= 8; n -= 8, out += 8, in += 8) std::memcpy(out, in, 8);
    for (; n > 0; --n) *out++ = *in++;
}

inline void xorRow(std::uint8_t* out, const std::uint8_t* in, std::size_t n) {
    for (; n >= 8; n -= 8, out += 8, in += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, out, 8);
        std::memcpy(&b, in, 8);
        a ^= b;
        std::memcpy(out, &a, 8);
    }
    for (; n > 0; --n) *out++ ^= *in++;
}

// Every pixel is a colour 0-15, as every captured image's are.
bool onlyColours(const std::vector<std::uint8_t>& pixels) {
    const std::uint8_t* p = pixels.data();
    std::size_t n = pixels.size();
    std::uint64_t bits = 0;
    for (std::uint64_t word; n >= 8; n -= 8, p += 8) bits |= (std::memcpy(&word, p, 8), word);
    for (; n > 0; --n) bits |= *p++;
    return (bits & 0xF0F0F0F0F0F0F0F0u) == 0;
}

}  // namespace

Image Display::captureImage(float x1, float y1, float x2, float y2) {
    const int ax = mapX(x1), ay = mapY(y1), bx = mapX(x2), by = mapY(y2);
    const int left = std::min(ax, bx), right = std::max(ax, bx);
    const int top = std::min(ay, by), bottom = std::max(ay, by);
    if (!viewport_.contains(left, top) || !viewport_.contains(right, bottom))
        stopProgram(illegalFunctionCall);
    Image image;
    image.width = right - left + 1;
    image.height = bottom - top + 1;
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    std::uint8_t* out = image.pixels.data();
    for (int y = top; y <= bottom; ++y, out += image.width)
        copyRow(out, rowAt(y) + left, std::size_t(image.width));
    movePen(bx, by);
    return image;
}

void Display::putImage(float x, float y, const Image& image, PutMode mode) {
    const int left = mapX(x), top = mapY(y);
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) ||
        !onlyColours(image.pixels))
        stopProgram(illegalFunctionCall);
    const long long right = static_cast<long long>(left) + image.width - 1,
                    bottom = static_cast<long long>(top) + image.height - 1;
    if (!viewport_.contains(left, top) || right > viewport_.x2 || bottom > viewport_.y2)
        stopProgram(illegalFunctionCall);
    const std::uint8_t* in = image.pixels.data();
    const auto width = std::size_t(image.width);
    if (mode == PutMode::replace) {
        for (int row = 0; row < image.height; ++row, in += width) copyRow(rowAt(top + row) + left, in, width);
    } else {
        for (int row = 0; row < image.height; ++row, in += width) xorRow(rowAt(top + row) + left, in, width);
    }
    movePen(left, top);
    touch();
}

}  // namespace mishen
