// Text from outside the program as the terminal takes it: what would act on
// the terminal or start a line of its own is written out as \xHH, letters in
// UTF-8 stay readable, and a backslash is doubled so that it reads back.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "display/Printable.h"

namespace mishen {
namespace {

TEST(Printable, ControlsAndBrokenUtf8AreEscapedAndLettersKept) {
    struct Case {
        std::string_view argument;
        std::string_view shown;
    };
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
    for (const Case& c : cases) EXPECT_EQ(printableText(c.argument), c.shown) << c.shown;
}

}  // namespace
}  // namespace mishen
