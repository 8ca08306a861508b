// The browser page's key translation: a key press as the page hands it over
// (web_platform.js) into the keys the program's key queue takes. Plain C++,
// built natively too, so that it can be tested and fuzzed without a browser.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "system/ClassroomControl.h"

namespace mishen {

// The keys one press gives. The page sends 0 for a press that gives no
// character (Shift, Ctrl ...): no key. 0x1000000 | scan code for an extended
// key: one key of two characters, 0 and the scan code. Otherwise the Unicode
// code point of an ordinary key: its character in code page 866, none when
// the code page lacks it.
// A classroom control (0x2000000 | the control's number) gives no key at all.
std::vector<std::string> pageKeys(int code);

// The classroom control a code stands for, if it is one: the page tags the
// keys it handles itself (Space, Pause, "-", "+", "=") and its buttons.
std::optional<ClassroomControl> pageControl(int code);

// The page's key names and the codes it sends for them, for the page's script
// at its start (a JSON object): "named" for any press of those keys,
// "classroom" for the keys it handles as classroom controls when pressed
// without Ctrl, Alt or Meta.
std::string pageKeyTable();

}  // namespace mishen
