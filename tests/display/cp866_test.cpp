// The UTF-8 to code page 866 conversion against the code page itself: every
// letter of both Russian alphabets, the digits, the punctuation of the
// program's texts and the signs it maps, each with its byte written out; what
// it refuses (overlong forms too: only the shortest form of a character is
// UTF-8); and the way back for the screen's text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/Cp866.h"

namespace mishen {
namespace {

struct Code {
    const char* utf8;
    unsigned char byte;
};

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Every character of the table comes out as its one byte; else the first that does not.
template <std::size_t N>
::testing::AssertionResult eachIsItsByte(const Code (&codes)[N]) {
    for (const Code& code : codes) {
        const std::string out = cp866(code.utf8);
        if (out != std::string(1, char(code.byte))) {
            auto failure = ::testing::AssertionFailure() << "\"" << code.utf8 << "\" gives";
            for (const char b : out) failure << " " << hexByte(static_cast<unsigned char>(b));
            return failure << ", expected " << hexByte(code.byte);
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr Code capitals[] = {
    {"А", 0x80}, {"Б", 0x81}, {"В", 0x82}, {"Г", 0x83}, {"Д", 0x84}, {"Е", 0x85}, {"Ж", 0x86},
    {"З", 0x87}, {"И", 0x88}, {"Й", 0x89}, {"К", 0x8A}, {"Л", 0x8B}, {"М", 0x8C}, {"Н", 0x8D},
    {"О", 0x8E}, {"П", 0x8F}, {"Р", 0x90}, {"С", 0x91}, {"Т", 0x92}, {"У", 0x93}, {"Ф", 0x94},
    {"Х", 0x95}, {"Ц", 0x96}, {"Ч", 0x97}, {"Ш", 0x98}, {"Щ", 0x99}, {"Ъ", 0x9A}, {"Ы", 0x9B},
    {"Ь", 0x9C}, {"Э", 0x9D}, {"Ю", 0x9E}, {"Я", 0x9F}, {"Ё", 0xF0},
};

// The small letters lie in two runs, split by the box-drawing characters.
constexpr Code smallLetters[] = {
    {"а", 0xA0}, {"б", 0xA1}, {"в", 0xA2}, {"г", 0xA3}, {"д", 0xA4}, {"е", 0xA5}, {"ж", 0xA6},
    {"з", 0xA7}, {"и", 0xA8}, {"й", 0xA9}, {"к", 0xAA}, {"л", 0xAB}, {"м", 0xAC}, {"н", 0xAD},
    {"о", 0xAE}, {"п", 0xAF}, {"р", 0xE0}, {"с", 0xE1}, {"т", 0xE2}, {"у", 0xE3}, {"ф", 0xE4},
    {"х", 0xE5}, {"ц", 0xE6}, {"ч", 0xE7}, {"ш", 0xE8}, {"щ", 0xE9}, {"ъ", 0xEA}, {"ы", 0xEB},
    {"ь", 0xEC}, {"э", 0xED}, {"ю", 0xEE}, {"я", 0xEF}, {"ё", 0xF1},
};

// Digits, the punctuation the texts use and a few Latin letters: ASCII stays as it is.
constexpr Code asciiCodes[] = {
    {"0", 0x30}, {"1", 0x31}, {"2", 0x32}, {"3", 0x33}, {"4", 0x34}, {"5", 0x35}, {"6", 0x36}, {"7", 0x37},
    {"8", 0x38}, {"9", 0x39}, {" ", 0x20}, {"!", 0x21}, {"#", 0x23}, {"'", 0x27}, {"*", 0x2A}, {"+", 0x2B},
    {",", 0x2C}, {"-", 0x2D}, {".", 0x2E}, {"/", 0x2F}, {":", 0x3A}, {"<", 0x3C}, {"=", 0x3D}, {">", 0x3E},
    {"?", 0x3F}, {"^", 0x5E}, {"`", 0x60}, {"A", 0x41}, {"Z", 0x5A}, {"a", 0x61}, {"z", 0x7A},
};

constexpr Code signs[] = {
    {"°", 0xF8}, {"∙", 0xF9}, {"·", 0xFA},        {"√", 0xFB},
    {"№", 0xFC}, {"¤", 0xFD}, {"\xC2\xA0", 0xFF},  // no-break space
    {"→", 0x1A},
};

TEST(Cp866, EveryCapitalLetterHasItsCode) { EXPECT_TRUE(eachIsItsByte(capitals)); }

TEST(Cp866, EverySmallLetterHasItsCode) { EXPECT_TRUE(eachIsItsByte(smallLetters)); }

TEST(Cp866, DigitsPunctuationAndLatinLettersStayAsTheyAre) { EXPECT_TRUE(eachIsItsByte(asciiCodes)); }

TEST(Cp866, SignsHaveTheirCodes) { EXPECT_TRUE(eachIsItsByte(signs)); }

TEST(Cp866, ATextIsConvertedCharacterByCharacter) {
    const unsigned char expected[] = {0x8C, 0xA0, 0xE2, 0x2E, 0x20, 0xE0, 0xA5, 0xE8, 0xA5, 0xAD, 0xA8, 0xA5};
    EXPECT_EQ(cp866("Мат. решение"), std::string(std::begin(expected), std::end(expected)));
}

TEST(Cp866, RefusesWhatTheCodePageLacksAndWhatIsNotUtf8) {
    const char* refused[] = {
        "α",            // the alpha the screens draw as a figure for that reason
        "Угол α = 33",  // one such character anywhere refuses the whole text
        "é",
        "€",
        "\xF0\x9F\x98\x80",  // beyond the basic plane
        "\x80",              // a continuation byte without a start
        "\xD0",              // a letter cut short at the end
        "\xD0\x41",          // a start byte followed by ASCII
    };
    for (const char* text : refused) EXPECT_THROW(cp866(text), std::invalid_argument) << "\"" << text << "\"";
}

TEST(Cp866, ShownBytesComeBackAsTheirCharacters) {
    const unsigned char text[] = {0x8C, 0xA0, 0xE2, 0x2E, 0x20, 0xE0, 0xA5, 0xE8, 0xA5, 0xAD, 0xA8, 0xA5};
    EXPECT_EQ(utf8FromCp866(std::string(std::begin(text), std::end(text))), "Мат. решение");
    const unsigned char signBytes[] = {0x1A, 0xF0, 0xF1, 0xF8, 0xFC, 0x9F, 0xAF, 0xEF};
    EXPECT_EQ(utf8FromCp866(std::string(std::begin(signBytes), std::end(signBytes))), "→Ёё°№Япя");
}

TEST(Cp866, BytesWithoutACharacterOfTheTextsComeBackAsSpaces) {
    // NUL, a control byte, box drawing, a letter the texts never use.
    const unsigned char bytes[] = {0x00, 0x07, 0xB0, 0xCD, 0xF2, 0x41};
    EXPECT_EQ(utf8FromCp866(std::string(std::begin(bytes), std::end(bytes))), "     A");
}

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

TEST(Cp866, Utf8EncodingTakesTheShortestFormAtEachLength) {
    const struct {
        char32_t codePoint;
        std::vector<int> bytes;
    } cases[] = {
        {0x7F, {0x7F}},
        {0x80, {0xC2, 0x80}},
        {0x7FF, {0xDF, 0xBF}},
        {0x800, {0xE0, 0xA0, 0x80}},
        {0xFFFF, {0xEF, 0xBF, 0xBF}},
        {0x10000, {0xF0, 0x90, 0x80, 0x80}},
        {0x1F600, {0xF0, 0x9F, 0x98, 0x80}},
        {0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}},
    };
    for (const auto& c : cases) {
        std::string out;
        appendUtf8(out, c.codePoint);
        std::vector<int> bytes;
        for (char b : out) bytes.push_back(static_cast<unsigned char>(b));
        EXPECT_EQ(bytes, c.bytes) << std::hex << std::uint32_t(c.codePoint);
    }
}

}  // namespace
}  // namespace mishen
