// The conversion of the program's UTF-8 texts to code page 866: only the
// shortest form of a character is UTF-8.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "display/Cp866.h"

namespace mishen::test {
namespace {

TEST(Cp866, AnOverlongFormIsNotUtf8WhileTheShortestFormConverts) {
    struct Case {
        std::string overlong, shortest;
        unsigned char byte;  // the character in code page 866
    };
    const Case cases[] = {
        {"\xC1\x81", "A", 'A'},
        {std::string("\xC0\x80", 2), std::string(1, '\0'), 0x00},
        {"\xE0\x81\x81", "A", 'A'},
        {"\xE0\x90\x90", "\xD0\x90", 0x80},          // А
        {"\xF0\x80\x90\x90", "\xD0\x90", 0x80},      // А in four bytes
        {"\xF0\x82\x86\x92", "\xE2\x86\x92", 0x1A},  // the menus' arrow in four bytes
    };
    for (const Case& c : cases) {
        EXPECT_THROW(cp866(c.overlong), std::invalid_argument) << "overlong form of byte " << int(c.byte);
        EXPECT_EQ(cp866(c.shortest), std::string(1, char(c.byte)));
    }
}

}  // namespace
}  // namespace mishen::test
