// The program's command line: the options it knows, read from one table, and
// an argument shown back to the user without the bytes that would act on a
// terminal. Free of any platform, so that it can be tested and fuzzed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mishen {

struct ProgramOptions {
    bool help = false;
    bool version = false;
    bool fullscreen = false;        // desktop full screen instead of a window
    bool wholeFactorsOnly = false;  // the picture scaled by whole numbers only
};

struct ParsedCommandLine {
    ProgramOptions options;
    bool valid = true;
    std::string error;  // when not valid: one line without the program's name
};

// Every argument is read before any is acted on: one that is not known makes
// the whole line invalid wherever it stands.
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// "usage: mishen [--fullscreen] ..." from the table of options.
std::string usageLine();

// The argument as it can be printed: printable ASCII and well-formed UTF-8
// letters as they are; a backslash doubled; control characters (C0, DEL and
// C1), bytes that are not well-formed UTF-8 and the rest as \xHH.
std::string printableArgument(std::string_view argument);

}  // namespace mishen
