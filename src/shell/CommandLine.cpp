// The options the program knows and how each is read.
#include "shell/CommandLine.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "display/Cp866.h"

namespace mishen {
namespace {

// One option: "--name" alone, or "--name=value" when it takes a value. Its
// reader sets the options; false when the value is not one it knows.
struct KnownOption {
    std::string_view name;
    bool takesValue = false;
    std::string_view usage;  // as the usage line shows it
    bool (*read)(ProgramOptions& options, std::string_view value);
};

constexpr std::array<KnownOption, 4> optionTable{{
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
    for (const KnownOption& option : optionTable) {
        if (option.name != name) continue;
        if (option.takesValue != (equals != std::string_view::npos)) return false;
        return option.read(options, option.takesValue ? argument.substr(equals + 1) : std::string_view());
    }
    return false;
}

// The length of the well-formed UTF-8 sequence of a letter that is not a
// control character (C0, DEL or C1) at the start of text, or 0.
std::size_t letterLength(std::string_view text) {
    char32_t point = 0;
    const std::size_t length = readUtf8(text, point);
    return point > 0x9F ? length : 0;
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
    for (const KnownOption& option : optionTable) line += " " + std::string(option.usage);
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
