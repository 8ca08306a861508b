// Escaping text for the terminal, letter by letter.
#include "display/Printable.h"

#include <cstddef>
#include <cstdint>

#include "display/Cp866.h"

namespace mishen {
namespace {

// The length of the well-formed UTF-8 sequence of a letter that is not a
// control character (C0, DEL or C1) at the start of text, or 0.
std::size_t letterLength(std::string_view text) {
    char32_t point = 0;
    const std::size_t length = readUtf8(text, point);
    return point > 0x9F ? length : 0;
}

}  // namespace

std::string printableText(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint8_t byte = std::uint8_t(text[i]);
        if (byte == '\\') {
            shown += "\\\\";
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += char(byte);
            ++i;
        } else if (const std::size_t length = letterLength(text.substr(i)); length > 0) {
            shown += text.substr(i, length);
            i += length;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
            ++i;
        }
    }
    return shown;
}

}  // namespace mishen
