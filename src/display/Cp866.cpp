// UTF-8 to code page 866.
#include "display/Cp866.h"

#include <stdexcept>

namespace mishen {
namespace {

int toCp866(char32_t c) {
    if (c < 0x80) return int(c);
    if (c >= 0x410 && c <= 0x43F) return int(c - 0x410 + 0x80);  // А..Я, а..п
    if (c >= 0x440 && c <= 0x44F) return int(c - 0x440 + 0xE0);  // р..я
    switch (c) {
        case 0x401: return 0xF0;  // Ё
        case 0x451: return 0xF1;  // ё
        case 0xB0: return 0xF8;   // °
        case 0x2219: return 0xF9; // ∙
        case 0xB7: return 0xFA;   // ·
        case 0x221A: return 0xFB; // √
        case 0x2116: return 0xFC; // №
        case 0xA4: return 0xFD;   // ¤
        case 0xA0: return 0xFF;   // no-break space
        case 0x2192: return 0x1A; // → (the menus' arrow)
        default: return -1;
    }
}

}  // namespace

std::string cp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0;
        int extra = 0;
        if (b < 0x80) { c = b; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
        else throw std::invalid_argument("cp866: not UTF-8");
        if (i + extra >= utf8.size() && extra > 0) throw std::invalid_argument("cp866: truncated UTF-8");
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(utf8[i + k]);
            if ((n & 0xC0) != 0x80) throw std::invalid_argument("cp866: not UTF-8");
            c = (c << 6) | (n & 0x3F);
        }
        // Only the shortest form of a character is UTF-8.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[extra]) throw std::invalid_argument("cp866: not UTF-8");
        const int code = toCp866(c);
        if (code < 0) throw std::invalid_argument("cp866: character outside code page 866");
        out.push_back(static_cast<char>(code));
        i += 1 + extra;
    }
    return out;
}

}  // namespace mishen
