// The browser page's key translation: the codes the page hands over (0 for a
// press alone, 0x1000000 | scan code for an extended key, 0x2000000 | number
// for a classroom control, else a Unicode code point) and the keys they
// queue, written out as bytes, or the control they stand for; the key table
// that tells the page which codes its named keys send.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/web/WebKeys.h"

namespace mishen {
namespace {

// Turns each queued key into a list of numbers, so that a failure prints codes and not unprintable
// characters. Keys stay apart: one key of two bytes differs from two keys of one.
std::vector<std::vector<int>> bytes(const std::vector<std::string>& keys) {
    std::vector<std::vector<int>> out;
    for (const std::string& key : keys) {
        out.emplace_back();
        // Through unsigned char, since where char is signed the byte 0x80 would come out as -128
        // and not 128.
        for (char c : key) out.back().push_back(static_cast<unsigned char>(c));
    }
    return out;
}

struct Case {
    const char* name;
    int code;
    // One inner list for each key queued; an empty outer list means that the code queues nothing.
    std::vector<std::vector<int>> expected;
};

// Compares the whole queue, so a surplus key fails as surely as a missing one.
void expectKeys(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(bytes(pageKeys(c.code)), c.expected) << c.name;
}

// An extended key is queued as a zero byte and then its scan code, both in one key: 0x1000000 | 72
// gives 0, 72. F11's 133 shows that scan codes above 127 survive as well.
TEST(WebKeys, ControlAndExtendedKeysGiveTheirCodes) {
    expectKeys({
        {"Enter", 13, {{13}}},
        {"Esc", 27, {{27}}},
        {"Backspace", 8, {{8}}},
        {"Up", 0x1000000 | 72, {{0, 72}}},
        {"Down", 0x1000000 | 80, {{0, 80}}},
        {"Left", 0x1000000 | 75, {{0, 75}}},
        {"Right", 0x1000000 | 77, {{0, 77}}},
        {"F1", 0x1000000 | 59, {{0, 59}}},
        {"F11", 0x1000000 | 133, {{0, 133}}},
    });
}

TEST(WebKeys, PressWithoutACharacterGivesNoKey) { expectKeys({{"Shift alone", 0, {}}}); }

// The small Cyrillic letters are not contiguous in code page 866: а to п take 0xA0 to 0xAF, but р
// to я take 0xE0 to 0xEF. The rows for п and р stand on either side of that gap, and Ё, ё and №
// lie outside the alphabet's runs.
TEST(WebKeys, CharactersComeInCodePage866) {
    expectKeys({
        {"a", 'a', {{97}}},
        {"Z", 'Z', {{90}}},
        {"8", '8', {{56}}},
        {"Space", ' ', {{32}}},
        {"А", 0x0410, {{0x80}}},
        {"Я", 0x042F, {{0x9F}}},
        {"а", 0x0430, {{0xA0}}},
        {"п", 0x043F, {{0xAF}}},
        {"р", 0x0440, {{0xE0}}},
        {"я", 0x044F, {{0xEF}}},
        {"Ё", 0x0401, {{0xF0}}},
        {"ё", 0x0451, {{0xF1}}},
        {"№", 0x2116, {{0xFC}}},
    });
}

// Such a character is dropped; no question mark or similar letter takes its place.
TEST(WebKeys, CharacterOutsideTheCodePageGivesNoKey) {
    expectKeys({
        {"é", 0x00E9, {}},
        {"€", 0x20AC, {}},
        {"an emoji", 0x1F600, {}},
    });
}

// A control code must not reach the program as a key press too, so both translations are checked
// for each code.
TEST(WebKeys, ClassroomControlsGiveTheirControlAndNoKey) {
    const struct {
        const char* name;
        int code;
        ClassroomControl control;
    } cases[] = {
        {"pause", 0x2000000, ClassroomControl::pause},
        {"slower", 0x2000001, ClassroomControl::slower},
        {"faster", 0x2000002, ClassroomControl::faster},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageControl(c.code), c.control) << c.name;
        EXPECT_TRUE(pageKeys(c.code).empty()) << c.name;
    }
}

TEST(WebKeys, OtherCodesAreNoControl) {
    // The typed characters are here because the key table gives the same keys as controls: a plain
    // space or minus code stays a character. 0x2000000 | 9 has the control bit but a number that
    // stands for no control.
    const int codes[] = {' ', '-', '+', '=', 13, 27, 0, 0x1000000 | 72, 0x2000000 | 9};
    for (int code : codes) EXPECT_EQ(pageControl(code), std::nullopt) << code;
}

// The code the key table gives a page key name, within the table's "named",
// "shifted" or "classroom" object; -1 when the name is not there.
int tableCode(const std::string& section, const std::string& name) {
    const std::string table = pageKeyTable();
    // The quotes, colon and brace tie the search to the section's own heading, not to a key of the
    // same name.
    const std::size_t begin = table.find('"' + section + "\":{");
    if (begin == std::string::npos) return -1;
    // The first closing brace ends the section, which holds as long as a section has no object
    // nested in it.
    const std::size_t end = table.find('}', begin);
    // The quotes around the name make it match whole: F1 does not stop at F10.
    const std::size_t at = table.find('"' + name + "\":", begin);
    // A match beyond the section's end belongs to a later section and counts as missing.
    if (at == std::string::npos || at > end) return -1;
    // Skips the name, its two quotes and the colon: 8 characters for Enter. stoi then stops at the
    // first character that is not a digit.
    return std::stoi(table.substr(at + name.size() + 3));
}

// Runs the table's codes through pageKeys, so the two have to agree. The same arrow differs by
// section: ArrowUp queues 0, 72 under "named" and 0, 141 under "shifted".
TEST(WebKeys, KeyTableGivesThePageTheCodesOfTheKeysItNames) {
    expectKeys({
        {"Enter", tableCode("named", "Enter"), {{13}}},
        {"Escape", tableCode("named", "Escape"), {{27}}},
        {"Esc", tableCode("named", "Esc"), {{27}}},
        {"Tab", tableCode("named", "Tab"), {{9}}},
        {"ArrowUp", tableCode("named", "ArrowUp"), {{0, 72}}},
        {"ArrowDown", tableCode("named", "ArrowDown"), {{0, 80}}},
        {"ArrowLeft", tableCode("named", "ArrowLeft"), {{0, 75}}},
        {"Right", tableCode("named", "Right"), {{0, 77}}},
        {"Home", tableCode("named", "Home"), {{0, 71}}},
        {"PageDown", tableCode("named", "PageDown"), {{0, 81}}},
        {"Delete", tableCode("named", "Delete"), {{0, 83}}},
        {"F1", tableCode("named", "F1"), {{0, 59}}},
        {"F10", tableCode("named", "F10"), {{0, 68}}},
        {"F12", tableCode("named", "F12"), {{0, 134}}},
        {"F3", tableCode("named", "F3"), {{0, 61}}},
        {"Shift+ArrowUp", tableCode("shifted", "ArrowUp"), {{0, 141}}},
        {"Shift+ArrowDown", tableCode("shifted", "ArrowDown"), {{0, 145}}},
        {"Shift+ArrowLeft", tableCode("shifted", "ArrowLeft"), {{0, 115}}},
        {"Shift+Right", tableCode("shifted", "Right"), {{0, 116}}},
    });
    // Several keys may share a control, such as + and = for faster, so every name is looked up by
    // itself.
    const struct {
        const char* name;
        ClassroomControl control;
    } controls[] = {
        {" ", ClassroomControl::pause},  {"Pause", ClassroomControl::pause},
        {"-", ClassroomControl::slower}, {"+", ClassroomControl::faster},
        {"=", ClassroomControl::faster}, {"Add", ClassroomControl::faster},
        {".", ClassroomControl::step},   {"Decimal", ClassroomControl::step},
    };
    for (const auto& c : controls) {
        const int code = tableCode("classroom", c.name);
        EXPECT_EQ(pageControl(code), c.control) << '"' << c.name << '"';
        EXPECT_TRUE(pageKeys(code).empty()) << '"' << c.name << '"';
        // A name in both sections would give the page two codes for one key.
        EXPECT_EQ(tableCode("named", c.name), -1) << '"' << c.name << "\" is only a control";
    }
}

}  // namespace
}  // namespace mishen
