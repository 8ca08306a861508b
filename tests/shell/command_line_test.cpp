// The command line: which argument lines are taken and what they set, and
// an unknown argument shown back without bytes that act on a terminal.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/CommandLine.h"

namespace mishen::test {
namespace {

// Runs whole argument lines through parseCommandLine and compares validity, error and the four
// options together, so a refused line that kept an earlier option would fail. The line "--help
// extra" must leave help false although --help came first.
TEST(CommandLine, EachLineSetsItsOptionsOrIsRefusedWhole) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool valid;
        bool help, version, fullscreen, wholeFactorsOnly;
    };
    // After the arguments, the flags stand in the order valid, help, version, fullscreen,
    // wholeFactorsOnly. A repeated --scale is no error and the last one wins: integer then fill
    // leaves wholeFactorsOnly false.
    const std::vector<Case> cases = {
        {{}, true, false, false, false, false},
        {{"--help"}, true, true, false, false, false},
        {{"--version"}, true, false, true, false, false},
        {{"--fullscreen", "--scale=integer"}, true, false, false, true, true},
        {{"--scale=integer", "--scale=fill"}, true, false, false, false, false},
        {{"--help", "--version"}, true, true, true, false, false},
        // Refused: nothing is set, wherever the unknown argument stands.
        {{"--help", "extra"}, false, false, false, false, false},
        {{"extra", "--help"}, false, false, false, false, false},
        {{"--scale=sideways"}, false, false, false, false, false},
        {{"--scale"}, false, false, false, false, false},
        {{"--scale="}, false, false, false, false, false},
        {{"--help=yes"}, false, false, false, false, false},
        {{"--fullscreen="}, false, false, false, false, false},
        {{"-h"}, false, false, false, false, false},
        {{""}, false, false, false, false, false},
        {{"--Help"}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        std::string line;
        // The joined arguments only label a failure. The trailing blank tells a single empty
        // argument, which is refused, from no arguments at all, which are valid.
        for (const std::string_view a : c.arguments) line += std::string(a) + " ";
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.valid, c.valid) << line;
        // The error text must be empty exactly when the line is valid, so either can be tested by
        // a caller.
        EXPECT_EQ(parsed.error.empty(), c.valid) << line;
        EXPECT_EQ(parsed.options.help, c.help) << line;
        EXPECT_EQ(parsed.options.version, c.version) << line;
        EXPECT_EQ(parsed.options.fullscreen, c.fullscreen) << line;
        EXPECT_EQ(parsed.options.wholeFactorsOnly, c.wholeFactorsOnly) << line;
    }
}

TEST(CommandLine, TheErrorNamesTheFirstUnknownArgument) {
    // Neither the valid option before it nor the second unknown word after it appears in the
    // message.
    EXPECT_EQ(parseCommandLine({"--fullscreen", "--bogus", "also"}).error, "unknown argument '--bogus'");
}

// The text is compared whole, so a change in wording, order or spacing has to be made here too.
TEST(CommandLine, UsageLineListsEveryOption) {
    EXPECT_EQ(usageLine(), "usage: mishen [--fullscreen] [--scale=integer] [--help] [--version]");
}

// Checks printableArgument byte for byte: printable ASCII and well-formed UTF-8 pass through,
// while control characters and malformed bytes become \x and two lower-case hex digits.
TEST(CommandLine, UnknownArgumentIsShownWithControlCharactersEscaped) {
    struct Case {
        std::string_view argument;
        std::string_view shown;
    };
    // A backslash is doubled so that the four typed characters \x1b cannot be mistaken for an
    // escaped ESC byte. The length 3 keeps the zero byte, at which a plain literal would end. The
    // literals before 2J are split because a hex escape takes every hex digit that follows, and 2
    // is one. U+00A0 is the first code point after the C1 controls and stays as it is.
    const std::vector<Case> cases = {
        {"--plain-ascii ~!", "--plain-ascii ~!"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"tab\tline\nend\r", "tab\\x09line\\x0aend\\x0d"},
        {"\x7f", "\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\\x1b", "\\\\x1b"},
        // Letters in UTF-8 stay readable.
        {"Мишень", "Мишень"},
        {"€ 😀", "€ 😀"},
        // C1 controls (U+009B is a terminal's CSI) and the byte itself.
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"\x9b"
         "2J",
         "\\x9b2J"},
        {"\xc2\xa0", "\xc2\xa0"},
        // Not well-formed: cut short, overlong, a surrogate, past U+10FFFF.
        {"\xd0", "\\xd0"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xff\xfe", "\\xff\\xfe"},
    };
    for (const Case& c : cases) EXPECT_EQ(printableArgument(c.argument), c.shown) << c.shown;
    // The parser's error must carry the escaped form too, here for ESC at the start and BEL at the
    // end.
    EXPECT_EQ(parseCommandLine({"\x1b]0;title\x07"}).error, "unknown argument '\\x1b]0;title\\x07'");
}

}  // namespace
}  // namespace mishen::test
