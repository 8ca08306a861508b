// Fuzz target for the program's command line: any argument lines, and any
// argument shown back in an error. A line is taken exactly when every argument
// is one of the options' spellings, and then sets what a model of them says;
// otherwise nothing is set and the error shows the first argument that is not
// one. The shown argument holds no byte a terminal acts on (C0, DEL, C1, bytes
// outside well-formed UTF-8) and reads back, byte for byte, as the argument.
//
// Input: the arguments, each ended by a 0 byte (the last by the input's end).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "shell/CommandLine.h"

namespace {

using namespace mishen;

constexpr const char* target = "command-line";

// The shown text read back: "\\" as a backslash, "\xHH" as that byte.
MISHEN_FUZZ_UNSTEERED std::string readBack(std::string_view shown) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\') {
            out += shown[i];
        } else if (i + 1 < shown.size() && shown[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < shown.size() && shown[i + 1] == 'x') {
            out += char(digit(shown[i + 2]) * 16 + digit(shown[i + 3]));
            i += 3;
        } else {
            fuzz::failure(target, "shown argument", "a backslash that is no escape");
        }
    }
    return out;
}

// Whether the text is well-formed UTF-8 without control characters.
MISHEN_FUZZ_UNSTEERED bool terminalSafe(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::uint8_t b = std::uint8_t(text[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > text.size()) return false;
        std::uint32_t point = b & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
        for (std::size_t k = 1; k < n; ++k) {
            if ((std::uint8_t(text[i + k]) & 0xC0) != 0x80) return false;
            point = point << 6 | (std::uint8_t(text[i + k]) & 0x3Fu);
        }
        const std::uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) || point <= 0x9F)
            return false;
        i += n;
    }
    return true;
}

MISHEN_FUZZ_UNSTEERED void checkShown(std::string_view argument) {
    const std::string shown = printableArgument(argument);
    if (!terminalSafe(shown)) fuzz::failure(target, "shown argument", "a byte a terminal acts on");
    if (readBack(shown) != argument) fuzz::failure(target, "shown argument", "does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    std::vector<std::string_view> arguments;
    while (!in.atEnd()) arguments.push_back(in.until(0));

    ProgramOptions model;
    std::string_view firstUnknown;
    bool valid = true;
    for (const std::string_view a : arguments) {
        checkShown(a);
        if (a == "--help") {
            model.help = true;
        } else if (a == "--version") {
            model.version = true;
        } else if (a == "--fullscreen") {
            model.fullscreen = true;
        } else if (a == "--scale=integer" || a == "--scale=fill") {
            model.wholeFactorsOnly = a == "--scale=integer";
        } else if (valid) {
            valid = false;
            firstUnknown = a;
        }
    }
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.valid != valid) fuzz::failure(target, "line", valid ? "refused" : "taken");
    if (!valid) {
        model = {};
        if (parsed.error != "unknown argument '" + printableArgument(firstUnknown) + "'")
            fuzz::failure(target, "error", "does not name the first unknown argument");
    } else if (!parsed.error.empty()) {
        fuzz::failure(target, "line", "taken with an error");
    }
    const ProgramOptions& o = parsed.options;
    if (o.help != model.help || o.version != model.version || o.fullscreen != model.fullscreen ||
        o.wholeFactorsOnly != model.wholeFactorsOnly)
        fuzz::failure(target, "options", "not what the arguments say");
    return 0;
}
