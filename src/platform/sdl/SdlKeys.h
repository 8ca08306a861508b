// The desktop window's key translation: what SDL reports of a key press, as
// the characters the program's key queue takes. The window takes no typed
// text (SDL's text input): every character comes from the press itself. Pure functions
// of SDL's key types (no window, no SDL library call), so that they can be
// tested and fuzzed on their own.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string>

#include "system/ClassroomControl.h"

namespace mishen {

// The characters of a key press, queued as one key: one for Enter (13), Esc
// (27), Backspace, Tab, printable ASCII and the Russian letters (in code page
// 866; letters in the case Shift and CapsLock give), and the keypad's digits,
// point, "/" and "*" while NumLock is on; two, 0 and the scan code, for the
// cursor block, the function keys and the keypad while NumLock is off (Up and
// Down with Shift give 141 and 145). Empty for a press that gives no character
// (a shift key alone, a letter typed as a command, a letter code page 866 lacks).
std::string keyPressCharacters(const SDL_Keysym& key);

// The classroom control a key press asks for, which the window carries out
// before the core could see the key: Space and Pause pause; "-" and keypad
// minus slow down; "+", "=" and keypad plus speed up; F11 and Alt+Enter switch
// full screen; F12 and Print Screen take a snapshot. None for any other key.
std::optional<ClassroomControl> keyPressControl(const SDL_Keysym& key);

}  // namespace mishen
