// The desktop window's classroom keys: which presses are controls (and so
// never reach the core), and that the lesson's own keys are none.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <optional>
#include <vector>

#include "platform/sdl/SdlKeys.h"

namespace mishen {
namespace {

// One key press and the control it should give; an empty expected means the press stays an
// ordinary key. The name is used only in the failure message.
struct Press {
    const char* name;
    // The scancode is the key's place on the keyboard and sym is what the layout puts there. They
    // can disagree: one case below has plus on the right bracket's key and still expects faster.
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int mod;
    std::optional<ClassroomControl> expected;
};

TEST(SdlControlKeys, EachClassroomKeyGivesItsControlAndTheLessonsKeysNone) {
    using C = ClassroomControl;
    // Some rows differ only in the modifier. Enter with Alt is fullscreen and without it no
    // control, while NumLock on the keypad's Enter must not count as Alt. Equals gives faster with
    // or without Shift, so both ways of reaching that key work.
    const std::vector<Press> presses = {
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
    for (const Press& press : presses) {
        // Zeroed first, so the field not set below has a defined value.
        SDL_Keysym key{};
        key.scancode = press.scancode;
        key.sym = press.sym;
        // SDL keeps the modifiers in 16 bits, while the table holds them as int; the cast makes
        // the narrowing explicit.
        key.mod = Uint16(press.mod);
        // EXPECT rather than ASSERT, so one wrong key does not hide the results of those after it.
        EXPECT_EQ(keyPressControl(key), press.expected) << press.name;
    }
}

}  // namespace
}  // namespace mishen
