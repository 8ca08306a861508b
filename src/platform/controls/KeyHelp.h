// The keys of the lesson and of the classroom, in Russian, as the help plate
// on F1 lists them: the desktop window's and the page's each (the page has
// buttons where the window has F11 and F12).
#pragma once

#include <string>
#include <vector>

namespace mishen {

enum class KeyHelpFor { window, page };

// The help's lines in UTF-8, in the characters code page 866 has: a heading,
// the lesson's keys, the classroom's, and how to close the help.
std::vector<std::string> keyHelp(KeyHelpFor where);

}  // namespace mishen
