// The desktop window's key translation: what SDL reports of a key press or of
// typed text, as the characters the program's key queue takes. Pure functions
// of SDL's key types (no window, no SDL library call), so that they can be
// tested and fuzzed on their own.
#pragma once

#include <SDL_keyboard.h>

#include <string>

namespace mishen {

// The characters of a key press, queued as one key: one for Enter (13), Esc
// (27), Backspace, Tab and printable ASCII (letters in the case Shift and
// CapsLock give); two, 0 and the scan code, for the cursor block, the
// function keys and the keypad while NumLock is off. Empty for a press that
// gives no character itself (a shift key alone, a Cyrillic letter, which
// comes as text input).
std::string keyPressCharacters(const SDL_Keysym& key);

// Typed text (SDL_TEXTINPUT's UTF-8) in code page 866, each byte queued as a
// key of its own; empty when the text holds a character the code page lacks.
std::string textInputCharacters(const char* utf8);

}  // namespace mishen
