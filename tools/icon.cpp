// mishen_icon: the program's icon (drawIcon's picture) as files for the
// desktop, Windows and the page: PNGs of one size, a Windows .ico holding
// several, and a PNG as a data: URL for the page's markup.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "figures/Icon.h"
#include "platform/png/PngWriter.h"
#include "platform/present/IconImage.h"

namespace {

using namespace mishen;

// Goes to standard output for --help and to standard error when the arguments fit no command.
constexpr const char* usage =
    "usage: mishen_icon png SIZE OUT.png\n"
    "       mishen_icon ico OUT.ico SIZE...\n"
    "       mishen_icon data-url SIZE OUT.txt\n"
    "  SIZE: the icon's width and height in pixels, 1 to 256";

// A size argument, or 0 when it is not one.
int parseSize(const char* text) {
    // Empty text fails on end == text, "12x" on the leftover character, and 0 or 300 on the range.
    // Numbers too large for long fail there too, as strtol returns its limit. Zero can mean
    // failure because it is never a valid size.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 256) return 0;
    return int(value);
}

// Writes the lowest byte first, so 40 in 4 bytes becomes 28 00 00 00 in hex. More than 4 bytes
// would shift past the width of value.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// One image of an .ico: a 32-bit bottom-up bitmap with its transparency mask
// (the form every Windows version reads), or a PNG at 256 pixels, where a
// bitmap would be needlessly large.
std::vector<std::uint8_t> icoImage(int size) {
    const std::vector<Argb> pixels = iconPixels(size);
    if (size == 256) return encodeArgbPng(pixels.data(), size, size);
    std::vector<std::uint8_t> out;
    // Mask rows hold one bit per pixel, rounded up to whole groups of 4 bytes: 4 bytes for size
    // 16, 8 for size 48.
    const int maskStride = (size + 31) / 32 * 4;
    putLittle(out, 40, 4);  // header size
    putLittle(out, std::uint32_t(size), 4);
    putLittle(out, std::uint32_t(2 * size), 4);  // colour rows and mask rows
    putLittle(out, 1, 2);                        // planes
    putLittle(out, 32, 2);                       // bits per pixel
    putLittle(out, 0, 4);                        // no compression
    // The colour and mask bytes together, without the header: for size 16, 1024 + 64 = 1088.
    putLittle(out, std::uint32_t(size * size * 4 + maskStride * size), 4);
    for (int i = 0; i < 4; ++i) putLittle(out, 0, 4);  // resolution, palette
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) putLittle(out, pixels[std::size_t(y * size + x)], 4);  // B G R A
    // A set bit marks a fully transparent pixel. Partly transparent ones stay clear, as their
    // alpha is in the colour data. The leftmost pixel is the highest bit, so x = 10 sets 0x20 in
    // byte 1. The row order must match the colour rows.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(std::size_t(maskStride), 0);
        for (int x = 0; x < size; ++x)
            if ((pixels[std::size_t(y * size + x)] >> 24) == 0)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool writeBytes(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may only reach the disk here.
    return std::fclose(file) == 0 && written;
}

bool writeIco(const char* path, const std::vector<int>& sizes) {
    std::vector<std::vector<std::uint8_t>> images;
    // All images are built first, since the directory before them needs their lengths.
    for (int size : sizes) images.push_back(icoImage(size));
    std::vector<std::uint8_t> out;
    putLittle(out, 0, 2);
    putLittle(out, 1, 2);  // an icon, not a cursor
    putLittle(out, std::uint32_t(sizes.size()), 2);
    // The first image follows the 6-byte header and one 16-byte entry per size, so with two sizes
    // it starts at 38.
    std::uint32_t offset = std::uint32_t(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        out.push_back(std::uint8_t(size == 256 ? 0 : size));  // 0 stands for 256
        out.push_back(std::uint8_t(size == 256 ? 0 : size));
        out.push_back(0);  // not a palette image
        out.push_back(0);
        putLittle(out, 1, 2);
        putLittle(out, 32, 2);
        putLittle(out, std::uint32_t(images[i].size()), 4);
        putLittle(out, offset, 4);
        // With sizes 16 and 32, the first image takes 40 + 1088 = 1128 bytes, so the second starts
        // at 38 + 1128 = 1166.
        offset += std::uint32_t(images[i].size());
    }
    // The images must follow in the order of their entries, or the offsets would point into the
    // wrong ones.
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    return writeBytes(path, out);
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each 3 bytes give 4 digits of 6 bits. A last group of one or two bytes is filled with zero
    // bits and padded with "=": the single byte 77 gives "TQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = std::uint32_t(bytes[i]) << 16 |
                                    (left > 1 ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                    (left > 2 ? std::uint32_t(bytes[i + 2]) : 0);
        out += digits[group >> 18 & 63];
        out += digits[group >> 12 & 63];
        out += left > 1 ? digits[group >> 6 & 63] : '=';
        out += left > 2 ? digits[group & 63] : '=';
    }
    return out;
}

// Returns 0 when the file is written, 1 when it cannot be, and -1 when the arguments fit no
// command. A bad size makes the conditions fail and so ends in -1 as well.
int run(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "png" && argc == 4 && parseSize(argv[2])) {
        const int size = parseSize(argv[2]);
        const std::vector<Argb> pixels = iconPixels(size);
        if (writeArgbPng(argv[3], pixels.data(), size, size)) return 0;
        std::fprintf(stderr, "mishen_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    if (command == "ico" && argc >= 4) {
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i) {
            // Every size is checked before writeIco opens the output, so a bad one leaves an
            // existing file untouched.
            if (!parseSize(argv[i])) return -1;
            sizes.push_back(parseSize(argv[i]));
        }
        if (writeIco(argv[2], sizes)) return 0;
        std::fprintf(stderr, "mishen_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    if (command == "data-url" && argc == 4 && parseSize(argv[2])) {
        const int size = parseSize(argv[2]);
        const std::vector<Argb> pixels = iconPixels(size);
        const std::string url = "data:image/png;base64," + base64(encodeArgbPng(pixels.data(), size, size));
        // The URL is written without a line end, ready to be pasted into an attribute.
        if (writeBytes(argv[3], std::vector<std::uint8_t>(url.begin(), url.end()))) return 0;
        std::fprintf(stderr, "mishen_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::puts(usage);
        return 0;
    }
    try {
        const int status = run(argc, argv);
        // Only the negative result leads to the usage text and exit status 2; a failed write has
        // already printed its own message.
        if (status >= 0) return status;
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mishen_icon: %s\n", e.what());
        return 1;
    }
}
