// The options the program knows and how each is read.
#include "shell/CommandLine.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mishen {
namespace {

// One option: "--name" alone, or "--name=value" when it takes a value. Its
// reader sets the options; false when the value is not one it knows.
struct OptionSpec {
    std::string_view name;
    bool takesValue = false;
    std::string_view usage;  // as the usage line shows it
    bool (*read)(ProgramOptions& options, std::string_view value);
};

constexpr std::array<OptionSpec, 4> optionTable{{
    {"--fullscreen", false, "[--fullscreen]",
     [](ProgramOptions& o, std::string_view) { return o.fullscreen = true; }},
    {"--scale", true, "[--scale=integer]",
     [](ProgramOptions& o, std::string_view value) {
         if (value != "integer" && value != "fill") return false;
         o.wholeFactorsOnly = value == "integer";
         return true;
     }},
    {"--help", false, "[--help]", [](ProgramOptions& o, std::string_view) { return o.help = true; }},
    {"--version", false, "[--version]", [](ProgramOptions& o, std::string_view) { return o.version = true; }},
}};

bool readArgument(std::string_view argument, ProgramOptions& options) {
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    for (const OptionSpec& spec : optionTable) {
        if (spec.name != name) continue;
        if (spec.takesValue != (equals != std::string_view::npos)) return false;
        return spec.read(options, spec.takesValue ? argument.substr(equals + 1) : std::string_view());
    }
    return false;
}

// The length of the well-formed UTF-8 sequence of a letter that is not a
// control character at the start of text, or 0.
std::size_t letterLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = at(0);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) return 0;
        point = point << 6 | (at(i) & 0x3Fu);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    if (point <= 0x9F) return 0;  // C1 control characters
    return length;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    for (const std::string_view argument : arguments) {
        if (readArgument(argument, parsed.options)) continue;
        parsed.valid = false;
        parsed.error = "unknown argument '" + printableArgument(argument) + "'";
        break;
    }
    if (!parsed.valid) parsed.options = {};
    return parsed;
}

std::string usageLine() {
    std::string line = "usage: mishen";
    for (const OptionSpec& spec : optionTable) line += " " + std::string(spec.usage);
    return line;
}

std::string printableArgument(std::string_view argument) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < argument.size();) {
        const std::uint8_t byte = std::uint8_t(argument[i]);
        if (byte == '\\') {
            shown += "\\\\";
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += char(byte);
            ++i;
        } else if (const std::size_t length = letterLength(argument.substr(i)); length > 0) {
            shown += argument.substr(i, length);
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
