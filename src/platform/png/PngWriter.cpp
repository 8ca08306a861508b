// The PNG encoder over libpng. libpng reports errors by longjmp, so the frame
// that calls setjmp holds nothing with a destructor, and the output callback
// never lets an exception run through libpng's C frames.
#include "platform/png/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>

#include "display/Display.h"
#include "platform/present/Rgb.h"

namespace mishen {
namespace {

struct Sink {
    std::vector<std::uint8_t>* bytes;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + length);
    } catch (...) {
        failed = true;
    }
    if (failed) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

bool encodeInto(Sink& sink, const Display& display) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, appendBytes, flushNothing);
    png_set_IHDR(png, info, screenWidth, screenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        const Rgb6& entry = display.palette()[std::size_t(i)];
        colours[i] = png_color{to8Bit(entry.r), to8Bit(entry.g), to8Bit(entry.b)};
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    png_set_packing(png);  // one attribute per byte in, two per byte in the file
    for (int y = 0; y < screenHeight; ++y) png_write_row(png, display.row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Display& display) {
    std::vector<std::uint8_t> bytes;
    Sink sink{&bytes};
    if (!encodeInto(sink, display)) bytes.clear();
    return bytes;
}

}  // namespace mishen
