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

int codePageByte(char32_t c) {
    static constexpr Sign letters[] = {
        {0x404, 0xF2}, {0x454, 0xF3}, {0x407, 0xF4}, {0x457, 0xF5}, {0x40E, 0xF6}, {0x45E, 0xF7},
    };
    for (const Sign& letter : letters)
        if (letter.codePoint == c) return letter.byte;
    return cp866Byte(c);
}

std::size_t readUtf8(std::string_view text, char32_t& codePoint) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0x80) {
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07u;
        } else {
            return 0;
        }
    }
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3Fu);
    }
    // Only the shortest form of a character is UTF-8, and only up to 0x10FFFF
    // without the surrogates.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    codePoint = c;
    return length;
}

std::string cp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(utf8.substr(i), c);
        if (length == 0) throw std::invalid_argument("cp866: not UTF-8");
        const int code = cp866Byte(c);
        if (code < 0) throw std::invalid_argument("cp866: character outside code page 866");
        out.push_back(static_cast<char>(code));
        i += length;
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
