// The browser page's key translation: the codes the page hands over (0 for a
// press alone, 0x1000000 | scan code for an extended key, else a Unicode code
// point) and the keys they queue, written out as bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/WebKeys.h"

namespace mishen {
namespace {

std::vector<std::vector<int>> bytes(const std::vector<std::string>& keys) {
    std::vector<std::vector<int>> out;
    for (const std::string& key : keys) {
        out.emplace_back();
        for (char c : key) out.back().push_back(static_cast<unsigned char>(c));
    }
    return out;
}

struct Case {
    const char* name;
    int code;
    std::vector<std::vector<int>> expected;
};

void expectKeys(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(bytes(pageKeys(c.code)), c.expected) << c.name;
}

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

TEST(WebKeys, CharacterOutsideTheCodePageGivesNoKey) {
    expectKeys({
        {"é", 0x00E9, {}},
        {"€", 0x20AC, {}},
        {"an emoji", 0x1F600, {}},
    });
}

}  // namespace
}  // namespace mishen
