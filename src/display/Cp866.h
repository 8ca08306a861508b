// The program's texts are written in the sources as UTF-8 and shown in code
// page 866; this turns one into the other, and back for those who read the
// screen's text rather than see it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mishen {

// Converts UTF-8 text (ASCII and Russian letters, and the few signs code page
// 866 has) to code page 866 bytes. A character the code page lacks is a
// programming error and throws std::invalid_argument.
std::string cp866(std::string_view utf8);

// The code page 866 byte of one character (of those cp866() converts), or -1
// when the code page lacks it.
int cp866Byte(char32_t codePoint);

// The byte of a character in the font's code page: those of cp866Byte and the
// code page's letters the Russian texts do not use (Є є Ї ї Ў ў), which other
// languages' texts need; -1 when the code page lacks it.
int codePageByte(char32_t codePoint);

// The UTF-8 text that code page 866 bytes show: ASCII, the letters and the
// signs cp866 takes back into their characters; control bytes and the
// characters it refuses as spaces.
std::string utf8FromCp866(std::string_view bytes);

// The length of the well-formed UTF-8 sequence at the start of the text (the
// shortest form of a code point up to 0x10FFFF, not a surrogate), with its
// code point; 0, and the code point untouched, when the text starts with none.
std::size_t readUtf8(std::string_view text, char32_t& codePoint);

// Appends one character (a Unicode code point up to 0x10FFFF) in UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace mishen
