// UTF-8 to code page 866 and back, through one table of the signs beyond the letters.
#include "display/Cp866.h"

#include <stdexcept>

namespace mishen {
namespace {

// The characters beyond ASCII and the two runs of Russian letters that the
// program's texts use, with their bytes.
struct Sign {
    char32_t codePoint;
    unsigned char byte;
};
constexpr Sign signs[] = {
    {0x401, 0xF0},   // Ё
    {0x451, 0xF1},   // ё
    {0xB0, 0xF8},    // °
    {0x2219, 0xF9},  // ∙
    {0xB7, 0xFA},    // ·
    {0x221A, 0xFB},  // √
    {0x2116, 0xFC},  // №
    {0xA4, 0xFD},    // ¤
    {0xA0, 0xFF},    // no-break space
    {0x2192, 0x1A},  // → (the menus' arrow)
};

// The character a byte shows, as cp866 maps it; 0 for none.
char32_t fromCp866(unsigned char byte) {
    for (const Sign& sign : signs)
        if (sign.byte == byte) return sign.codePoint;
    if (byte >= 0x20 && byte < 0x7F) return byte;
    if (byte >= 0x80 && byte <= 0xAF) return char32_t(0x410 + (byte - 0x80));
    if (byte >= 0xE0 && byte <= 0xEF) return char32_t(0x440 + (byte - 0xE0));
    return 0;
}

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

int cp866Byte(char32_t c) {
    if (c < 0x80) return int(c);
    if (c >= 0x410 && c <= 0x43F) return int(c - 0x410 + 0x80);  // А..Я, а..п
    if (c >= 0x440 && c <= 0x44F) return int(c - 0x440 + 0xE0);  // р..я
    for (const Sign& sign : signs)
        if (sign.codePoint == c) return sign.byte;
    return -1;
}

std::string cp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0;
        std::size_t extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else
            throw std::invalid_argument("cp866: not UTF-8");
        if (i + extra >= utf8.size() && extra > 0) throw std::invalid_argument("cp866: truncated UTF-8");
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(utf8[i + k]);
            if ((n & 0xC0) != 0x80) throw std::invalid_argument("cp866: not UTF-8");
            c = (c << 6) | (n & 0x3F);
        }
        // Only the shortest form of a character is UTF-8.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[extra]) throw std::invalid_argument("cp866: not UTF-8");
        const int code = cp866Byte(c);
        if (code < 0) throw std::invalid_argument("cp866: character outside code page 866");
        out.push_back(static_cast<char>(code));
        i += 1 + extra;
    }
    return out;
}

std::string utf8FromCp866(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const char32_t c = fromCp866(static_cast<unsigned char>(b));
        appendUtf8(out, c == 0 ? U' ' : c);
    }
    return out;
}

}  // namespace mishen
