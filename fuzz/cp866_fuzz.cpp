// Fuzz target for cp866(): any bytes as UTF-8 text. It returns one byte per
// character or throws std::invalid_argument; nothing else may leave it. A
// decoder written here from the UTF-8 rules (shortest form only, no
// surrogates, nothing beyond U+10FFFF) is the reference: text it rejects must
// be rejected, and a returned text has one byte per character, ASCII as it was.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "display/Cp866.h"

namespace {

constexpr const char* target = "cp866";

// The characters of well-formed UTF-8, or false.
bool decode(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0, least = 0;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i <= std::size_t(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((n & 0xC0) != 0x80) return false;
            c = c << 6 | (n & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += 1 + std::size_t(extra);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<char32_t> characters;
    const bool wellFormed = decode(text, characters);
    std::string converted;
    try {
        converted = mishen::cp866(text);
    } catch (const std::invalid_argument&) {
        return 0;  // not UTF-8, or a character the code page lacks
    } catch (const std::exception& e) {
        mishen::fuzz::failure(target, "unexpected exception", e.what());
    } catch (...) {
        mishen::fuzz::failure(target, "unexpected exception", "not a std::exception");
    }
    if (!wellFormed) mishen::fuzz::failure(target, "accepted", "text that is not well-formed UTF-8");
    if (converted.size() != characters.size())
        mishen::fuzz::failure(target, "converted", "not one byte per character");
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] < 0x80 && static_cast<unsigned char>(converted[i]) != characters[i])
            mishen::fuzz::failure(target, "converted", "an ASCII character changed");
    return 0;
}
