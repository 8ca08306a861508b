// For the targets that check the problem's data screen against a model: where
// its fields' texts and its two message rows stand, how it names each field,
// and those rows as the model expects them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "display/Cp866.h"
#include "display/Display.h"

namespace mishen::fuzz {

// A field's text (the text, the cursor after it, blanks) from this column;
// the rows of a refusal and of what waits for it, from the labels' column.
inline constexpr std::size_t valueColumn = 45;
inline constexpr std::size_t valueCells = 6;
inline constexpr int refusalRow = 22;
inline constexpr int reasonRow = 23;
inline constexpr std::size_t messageColumn = 13;
inline constexpr std::string_view fieldNames[] = {"h", "L", "Vo", "g"};
inline constexpr std::string_view enterWaits = "Enter примет задачу, когда все значения допустимы.";

MISHEN_FUZZ_UNSTEERED inline std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// A message row: blank up to the labels' column, then the text, then blanks.
MISHEN_FUZZ_UNSTEERED inline std::string messageLine(std::string_view utf8) {
    return padded(std::string(messageColumn - 1, ' ') + cp866(utf8), std::size_t(textColumns));
}

}  // namespace mishen::fuzz
