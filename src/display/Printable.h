// Text from outside the program (an argument, a file or folder name, a piece
// of the environment) as it can be printed on a terminal: nothing in it acts
// on the terminal or starts a line of its own.
#pragma once

#include <string>
#include <string_view>

namespace mishen {

// Printable ASCII and well-formed UTF-8 letters as they are; a backslash
// doubled; control characters (C0, DEL and C1: a line break, an escape),
// bytes that are not well-formed UTF-8 and the rest as \xHH.
std::string printableText(std::string_view text);

}  // namespace mishen
