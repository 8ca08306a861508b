// The desktop window's key translation: the codes a key press queues (Enter
// 13, Esc 27, the arrows as 0 and their scan code, the keypad's arrows the
// same while NumLock is off), printable characters in the case Shift and
// CapsLock give, and typed text as code page 866 bytes.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlKeys.h"

namespace mishen {
namespace {

std::vector<int> bytes(const std::string& text) {
    std::vector<int> out;
    for (char c : text) out.push_back(static_cast<unsigned char>(c));
    return out;
}

struct Press {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int mod;
    std::vector<int> expected;
};

SDL_Keysym keysym(const Press& press) {
    SDL_Keysym key{};
    key.scancode = press.scancode;
    key.sym = press.sym;
    key.mod = Uint16(press.mod);
    return key;
}

void expectPresses(const std::vector<Press>& presses) {
    for (const Press& press : presses)
        EXPECT_EQ(bytes(keyPressCharacters(keysym(press))), press.expected) << press.name;
}

TEST(SdlKeyPress, EnterEscAndTheArrowsGiveTheirCodes) {
    expectPresses({
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, {13}},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, {13}},
        {"keypad Enter, NumLock on", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, {13}},
        {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, {27}},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, {0, 72}},
        {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, {0, 80}},
        {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, {0, 75}},
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, {0, 77}},
        {"Up, NumLock on", SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, {0, 72}},
        {"Up, Shift held", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, {0, 141}},
        {"Down, Shift held", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_RSHIFT, {0, 145}},
        {"keypad 8, NumLock off", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, {0, 72}},
        {"keypad 2, NumLock off", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, {0, 80}},
        {"keypad 4, NumLock off", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, {0, 75}},
        {"keypad 6, NumLock off", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, {0, 77}},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, {0, 59}},
        {"F3", SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE, {0, 61}},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, {0, 68}},
        {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, {0, 133}},
    });
}

// With NumLock on the keypad types digits, which come as text input.
TEST(SdlKeyPress, KeypadDigitsWithNumLockOnAreLeftToTextInput) {
    expectPresses({
        {"keypad 8, NumLock on", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, {}},
        {"keypad 2, NumLock on", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM, {}},
    });
}

TEST(SdlKeyPress, PrintableKeysGiveTheirCharacterInTheCaseShiftAndCapsLockGive) {
    expectPresses({
        {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, {97}},
        {"Shift a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, {65}},
        {"right Shift z", SDL_SCANCODE_Z, SDLK_z, KMOD_RSHIFT, {90}},
        {"CapsLock a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, {65}},
        {"CapsLock Shift a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS | KMOD_LSHIFT, {97}},
        {"5", SDL_SCANCODE_5, SDLK_5, KMOD_NONE, {53}},
        {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, {32}},
        {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, {8}},
    });
}

// A shift key alone still counts as a press (the platform notes it), but
// queues no character; nor does a letter typed as a command.
TEST(SdlKeyPress, ShiftOnlyAndCommandPressesGiveNothing) {
    expectPresses({
        {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, {}},
        {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT, {}},
        {"left Ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL, {}},
        {"Alt", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, {}},
        {"CapsLock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_CAPS, {}},
        {"Ctrl a", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, {}},
        // A Russian layout's key reports its letter's code point; the letter
        // comes as text input.
        {"the key of ф", SDL_SCANCODE_A, 0x0444, KMOD_NONE, {}},
    });
}

TEST(SdlTextInput, CyrillicLettersBecomeCodePage866Bytes) {
    struct Case {
        const char* utf8;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"\xD0\x90", {0x80}},                // А
        {"\xD0\xAF", {0x9F}},                // Я
        {"\xD0\xB0", {0xA0}},                // а
        {"\xD0\xBF", {0xAF}},                // п
        {"\xD1\x80", {0xE0}},                // р
        {"\xD1\x8F", {0xEF}},                // я
        {"\xD0\x81", {0xF0}},                // Ё
        {"\xD1\x91", {0xF1}},                // ё
        {"\xD0\x96\xD1\x8E", {0x86, 0xEE}},  // Жю: one byte each
        {"8", {0x38}},                       // a keypad digit with NumLock on
    };
    for (const Case& c : cases) EXPECT_EQ(bytes(textInputCharacters(c.utf8)), c.expected) << c.utf8;
}

TEST(SdlTextInput, TextWithACharacterOutsideTheCodePageGivesNothing) {
    EXPECT_EQ(bytes(textInputCharacters("\xE2\x82\xAC")), std::vector<int>{});          // €
    EXPECT_EQ(bytes(textInputCharacters("\xD0\xB0\xE2\x82\xAC")), std::vector<int>{});  // а€
    EXPECT_EQ(bytes(textInputCharacters("\xD0")), std::vector<int>{});                  // cut short
}

}  // namespace
}  // namespace mishen
