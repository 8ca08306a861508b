// The keys as the key queue holds them: an ordinary key is its one code page
// 866 character, an extended key (arrows, function keys ...) two characters,
// 0 and its scan code. Every platform's key translation and every screen take
// the encoding and the keys' names from here.
#pragma once

#include <string>

#include "system/ScanCodes.h"

namespace mishen::keys {

inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

inline const std::string enter = "\r";
inline const std::string escape = "\x1b";
inline const std::string backspace = "\b";
inline const std::string up = extended(scanCodes::up);
inline const std::string down = extended(scanCodes::down);
inline const std::string left = extended(scanCodes::left);
inline const std::string right = extended(scanCodes::right);
inline const std::string f2 = extended(scanCodes::f1 + 1);
inline const std::string f3 = extended(scanCodes::f3);
inline const std::string f4 = extended(scanCodes::f3 + 1);
inline const std::string f6 = extended(scanCodes::f3 + 3);
inline const std::string shiftUp = extended(scanCodes::shiftUp);
inline const std::string shiftDown = extended(scanCodes::shiftDown);
inline const std::string shiftLeft = extended(scanCodes::shiftLeft);
inline const std::string shiftRight = extended(scanCodes::shiftRight);

}  // namespace mishen::keys
