// The page's key codes into code page 866 characters and scan codes.
#include "platform/web/WebKeys.h"

#include <stdexcept>

#include "display/Cp866.h"

namespace mishen {
namespace {

// How the page hands over a key press (web_platform.js).
constexpr int extendedKey = 0x1000000;
constexpr int pressOnly = 0;

std::string utf8(int codePoint) {
    std::string out;
    const auto c = static_cast<unsigned>(codePoint);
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
    return out;
}

// The characters an ordinary key gives in code page 866; none for a
// character the code page lacks.
std::string characters(int codePoint) {
    if (codePoint < 0x80) return std::string(1, char(codePoint));
    try {
        return cp866(utf8(codePoint));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}  // namespace

std::vector<std::string> pageKeys(int code) {
    if (code == pressOnly) return {};
    if (code & extendedKey) return {std::string{'\0', char(code & 0xFF)}};
    std::vector<std::string> keys;
    for (char c : characters(code)) keys.push_back(std::string(1, c));
    return keys;
}

}  // namespace mishen
