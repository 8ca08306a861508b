// The browser page's key translation: a key press as the page hands it over
// (web_platform.js) into the keys the program's key queue takes. Plain C++,
// built natively too, so that it can be tested and fuzzed without a browser.
#pragma once

#include <string>
#include <vector>

namespace mishen {

// The keys one press gives. The page sends 0 for a press that gives no
// character (Shift, Ctrl ...): no key. 0x1000000 | scan code for an extended
// key: one key of two characters, 0 and the scan code. Otherwise the Unicode
// code point of an ordinary key: its character in code page 866, none when
// the code page lacks it.
std::vector<std::string> pageKeys(int code);

}  // namespace mishen
