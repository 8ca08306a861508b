// The desktop window's key translation: what SDL reports of a key press or of
// typed text, as the characters the program's key queue takes. Pure functions
// of SDL's key types (no window, no SDL library call), so that they can be
// tested and fuzzed on their own.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string>

#include "platform/controls/ClassroomControl.h"

namespace mishen {

// The characters of a key press, queued as one key: one for Enter (13), Esc
// (27), Backspace, Tab and printable ASCII (letters in the case Shift and
// CapsLock give); two, 0 and the scan code, for the cursor block, the
// function keys and the keypad while NumLock is off (Up and Down with Shift
// give 141 and 145). Empty for a press that
// gives no character itself (a shift key alone, a Cyrillic letter, which
// comes as text input).
std::string keyPressCharacters(const SDL_Keysym& key);

// The classroom control a key press asks for, which the window carries out
// before the core could see the key: Space and Pause pause; "-" and keypad
// minus slow down; "+", "=" and keypad plus speed up; F11 and Alt+Enter switch
// full screen; F12 and Print Screen take a snapshot. None for any other key.
std::optional<ClassroomControl> keyPressControl(const SDL_Keysym& key);

// Typed text (SDL_TEXTINPUT's UTF-8) in code page 866, each byte queued as a
// key of its own; empty when the text holds a character the code page lacks.
std::string textInputCharacters(const char* utf8);

}  // namespace mishen
