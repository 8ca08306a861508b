// PNG writing through libpng. libpng reports errors by longjmp, so the
// functions that set its jump point hold nothing with a destructor, and the
// output callback never lets an exception run through libpng's C frames.
#include "platform/png/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "display/Display.h"
#include "platform/present/Rgb.h"

namespace mishen {
namespace {

// Appends what libpng writes to a byte vector.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (...) {
        failed = true;
    }
    if (failed) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

// The pixels as R, G, B, A bytes, the order libpng writes them in.
std::vector<png_byte> rgbaBytes(const std::uint32_t* pixels, int width, int height) {
    std::vector<png_byte> bytes(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height); ++i) {
        const std::uint32_t p = pixels[i];
        bytes[4 * i] = png_byte(p >> 16);
        bytes[4 * i + 1] = png_byte(p >> 8);
        bytes[4 * i + 2] = png_byte(p);
        bytes[4 * i + 3] = png_byte(p >> 24);
    }
    return bytes;
}

// Encodes one PNG into the vector: header(png, info) sets the image's header
// (and palette), row(y) gives the bytes of row y. Neither may hold anything
// with a destructor: libpng's errors jump past them.
template <class Header, class Row>
bool encodeImage(std::vector<std::uint8_t>* memory, int height, const Header& header, const Row& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, memory, appendBytes, flushNothing);
    header(png, info);
    png_write_info(png, info);
    png_set_packing(png);  // for the indexed picture: one attribute per byte in, two per byte in the file
    for (int y = 0; y < height; ++y) png_write_row(png, row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Encodes RGBA rows into the vector.
bool encodeRgba(std::vector<std::uint8_t>* memory, const png_byte* rgba, int width, int height) {
    const auto header = [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    };
    const auto row = [&](int y) { return rgba + std::size_t(y) * std::size_t(width) * 4; };
    return encodeImage(memory, height, header, row);
}

// Encodes the raster as an indexed PNG into the vector.
bool encodeIndexed(std::vector<std::uint8_t>* memory, const Display& display) {
    const auto header = [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, screenWidth, screenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[16];
        for (int i = 0; i < 16; ++i) {
            const Rgb6& entry = display.palette()[std::size_t(i)];
            colours[i] = png_color{to8Bit(entry.r), to8Bit(entry.g), to8Bit(entry.b)};
        }
        png_set_PLTE(png, info, colours, 16);
    };
    const auto row = [&](int y) { return display.row(y); };
    return encodeImage(memory, screenHeight, header, row);
}

// Writes the bytes to the file; false when it cannot be written whole.
bool writeFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return false;
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Display& display) {
    std::vector<std::uint8_t> bytes;
    if (!encodeIndexed(&bytes, display)) bytes.clear();
    return bytes;
}

bool writePng(const char* path, const Display& display) { return writeFile(path, encodePng(display)); }

std::vector<std::uint8_t> encodeArgbPng(const std::uint32_t* pixels, int width, int height) {
    const std::vector<png_byte> rgba = rgbaBytes(pixels, width, height);
    std::vector<std::uint8_t> bytes;
    if (!encodeRgba(&bytes, rgba.data(), width, height)) bytes.clear();
    return bytes;
}

bool writeArgbPng(const char* path, const std::uint32_t* pixels, int width, int height) {
    return writeFile(path, encodeArgbPng(pixels, width, height));
}

}  // namespace mishen
