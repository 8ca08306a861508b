// The desktop window's key translation: the codes a key press queues (Enter
// 13, Esc 27, the arrows as 0 and their scan code, the keypad's arrows the
// same while NumLock is off), printable characters and Russian letters (code
// page 866) in the case Shift and CapsLock give, the keypad's digits while
// NumLock is on; and which presses are classroom controls (and so never
// reach the core), the lesson's own keys being none.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <optional>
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

// A press and what it should give: the characters it queues, or the
// classroom control it stands for.
template <typename Expected>
struct Press {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int mod;
    Expected expected;
};
using CharacterPress = Press<std::vector<int>>;
using ControlPress = Press<std::optional<ClassroomControl>>;

template <typename Expected>
SDL_Keysym keysym(const Press<Expected>& press) {
    SDL_Keysym key{};
    key.scancode = press.scancode;
    key.sym = press.sym;
    key.mod = Uint16(press.mod);
    return key;
}

void expectPresses(const std::vector<CharacterPress>& presses) {
    for (const CharacterPress& press : presses)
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
        {"Left, Shift held", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LSHIFT, {0, 115}},
        {"Right, Shift held", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RSHIFT, {0, 116}},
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

// With NumLock on the keypad types digits and the point; "/" and "*" either way.
TEST(SdlKeyPress, KeypadTypesDigitsWithNumLockOn) {
    expectPresses({
        {"keypad 8, NumLock on", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, {'8'}},
        {"keypad 2, NumLock on", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM, {'2'}},
        {"keypad 1, NumLock on", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, {'1'}},
        {"keypad 9, NumLock on", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, {'9'}},
        {"keypad 0, NumLock on", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, {'0'}},
        {"keypad point, NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, {'.'}},
        {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, KMOD_NONE, {'/'}},
        {"keypad *, NumLock on", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NUM, {'*'}},
        {"keypad 5, NumLock off", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, {}},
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
        {"Ctrl ф", SDL_SCANCODE_A, 0x0444, KMOD_LCTRL, {}},
    });
}

// A Russian layout's letter key reports its small letter's code point.
TEST(SdlKeyPress, RussianLettersGiveTheirCodePage866ByteInTheCaseShiftAndCapsLockGive) {
    expectPresses({
        {"а", SDL_SCANCODE_F, 0x0430, KMOD_NONE, {0xA0}},
        {"п", SDL_SCANCODE_G, 0x043F, KMOD_NONE, {0xAF}},
        {"р", SDL_SCANCODE_H, 0x0440, KMOD_NONE, {0xE0}},
        {"я", SDL_SCANCODE_Z, 0x044F, KMOD_NONE, {0xEF}},
        {"ё", SDL_SCANCODE_GRAVE, 0x0451, KMOD_NONE, {0xF1}},
        {"Shift а", SDL_SCANCODE_F, 0x0430, KMOD_LSHIFT, {0x80}},
        {"Shift я", SDL_SCANCODE_Z, 0x044F, KMOD_RSHIFT, {0x9F}},
        {"CapsLock р", SDL_SCANCODE_H, 0x0440, KMOD_CAPS, {0x90}},
        {"CapsLock ё", SDL_SCANCODE_GRAVE, 0x0451, KMOD_CAPS, {0xF0}},
        {"CapsLock Shift ф", SDL_SCANCODE_A, 0x0444, KMOD_CAPS | KMOD_LSHIFT, {0xE4}},
        // Letters of other alphabets code page 866 lacks give nothing.
        {"Ukrainian ґ", SDL_SCANCODE_BACKSLASH, 0x0491, KMOD_NONE, {}},
        {"Greek α", SDL_SCANCODE_A, 0x03B1, KMOD_NONE, {}},
    });
}

TEST(SdlControlKeys, EachClassroomKeyGivesItsControlAndTheLessonsKeysNone) {
    using C = ClassroomControl;
    const std::vector<ControlPress> presses = {
        {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, C::pause},
        {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, C::pause},
        {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_NONE, C::slower},
        {"keypad minus", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NUM, C::slower},
        {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE, C::faster},
        {"+ as Shift and =", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LSHIFT, C::faster},
        {"+ on a key of its own", SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, KMOD_NONE, C::faster},
        {"keypad plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, C::faster},
        {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, C::fullscreen},
        {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, C::fullscreen},
        {"right Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT, C::fullscreen},
        {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, C::snapshot},
        {"Print Screen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE, C::snapshot},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, C::help},
        // The step's keys: a control only while paused, which the window decides.
        {".", SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_NONE, C::step},
        {"keypad Delete", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, C::step},
        {"keypad point, NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, C::step},
        // The lesson's keys, and others near the controls, stay keys.
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, std::nullopt},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, std::nullopt},
        {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, std::nullopt},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, std::nullopt},
        {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, std::nullopt},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, std::nullopt},
        {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, std::nullopt},
        {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NUM, std::nullopt},
    };
    for (const ControlPress& press : presses)
        EXPECT_EQ(keyPressControl(keysym(press)), press.expected) << press.name;
}

}  // namespace
}  // namespace mishen
