// What the data screen and the self-check share: a double brown frame round
// their fields, text put at a row and column or in a box in a colour, and a
// field's text as it is typed (digits and a decimal separator, refused as
// they are typed where no value could hold them).
#pragma once

#include <string>
#include <string_view>

#include "display/TextBox.h"
#include "problem/FieldReader.h"

namespace mishen {

class Display;

// Inner rectangle and outer, 7 pixels apart, round text rows 8 to 19.
void drawFormFrame(Display& display);
void printAt(Display& display, int row, int column, std::string_view text, int colour);
// The text laid out in the box (display/TextBox) in the colour; the lines printed.
int printInBox(Display& display, std::string_view text, const TextBox& box, int colour);

// One key typed into a field's text: a digit, '.', ',' or Backspace; any
// other key is not the field's and is left alone (false). A key the rule
// refuses leaves the text as it was and puts the note (with a full stop)
// into `refusal`. `fresh`: the first key replaces the text.
bool typeInto(std::string& text, bool& fresh, const std::string& key, NumberRule rule, std::string_view name,
              std::string& refusal);

}  // namespace mishen
