// The command line of the program and of the screen renderer, read by one
// table of options: each option is marked with the readers
// that take it, and one that takes a value takes it as --name=value or as
// --name value. Also an argument shown back to the user without the bytes that
// would act on a terminal. Free of any platform, so that it can be tested and
// fuzzed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/Printable.h"
#include "problem/ProblemOptions.h"

namespace mishen {

// Who reads a command line: the program (app/main.cpp) and the screen
// renderer (tools/render.cpp, which also takes SCREEN OUT.png). The page
// reads its address instead (platform/web/PageAddress).
enum class Reader { program, renderer };

// What a line sets; all of it as it is by default when the line is refused.
struct CommandLineOptions {
    bool help = false;
    bool version = false;
    bool settings = false;          // print the settings in force, and where each comes from
    bool fullscreen = false;        // desktop full screen instead of a window
    bool wholeFactorsOnly = false;  // the picture scaled by whole numbers only
    bool scaleGiven = false;        // --scale is on the line (it wins over the settings)
    std::string language;           // --lang's code as given ("kk"); empty when the line has none
    int languagesGiven = 0;
    ProblemOptions problem;
    double momentSeconds = 24;            // the renderer's moment of the demonstration's run
    std::vector<std::string> positional;  // the reader's positional arguments, in order
};

enum class Refusal {
    none,
    // Not an option, not one this reader takes, a word its option does not
    // know (--scale=sideways), or a positional argument more than the reader takes.
    unknownArgument,
    missingArgument,  // fewer positional arguments than the reader takes
    refusedValue,     // a value not allowed, named with the reason
    notTogether,      // options that do not go together, or one given twice
};

struct ParsedCommandLine {
    CommandLineOptions options;
    // --lang's code as the line gives it, even when the line is refused (so
    // that what is printed about the line can be in that language); empty
    // when the line has no --lang, or two.
    std::string language;
    Refusal refusal = Refusal::none;
    // When refused: one line without the program's name, as it can be printed
    // (what the user typed in it is shown as printableText shows it).
    std::string error;

    bool valid() const { return refusal == Refusal::none; }
};

// argv[1] to argv[argc - 1].
std::vector<std::string_view> commandLineArguments(int argc, const char* const* argv);

// Every argument is read before any is acted on: the first that is refused
// refuses the whole line wherever it stands (the ones after it are still
// read, for its --lang), and what does not go together is refused once every
// argument is read. The refusal is worded in the current language. An argument that does not start with
// "--" is the reader's next positional argument, wherever it stands; an
// option's value given as the next argument is taken whatever it is.
ParsedCommandLine parseCommandLine(Reader reader, const std::vector<std::string_view>& arguments);

// "usage: mishen [--fullscreen] ...", a line for each way of calling the
// reader, from the table of options; the options as they are typed, the
// first word in the current language.
std::string usageLine(Reader reader = Reader::program);
// The program's options as --help lists them, one or more lines each, in
// the current language.
std::string optionsHelp();
// All that the program's --help prints: the usage line, what the lesson is,
// its keys and the options, in the current language.
std::string programHelp();
// The names of the options the reader takes ("--variant"), in the table's order.
std::vector<std::string_view> optionNames(Reader reader);

}  // namespace mishen
