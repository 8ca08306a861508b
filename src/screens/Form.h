// What the data screen and the self-check share: a double brown frame round
// their fields, text put at a row and column in a colour or kept centred, and a field's text
// as it is typed (digits and a decimal separator, refused as they are typed
// where no value could hold them).
#pragma once

#include <string>
#include <string_view>

#include "problem/FieldReader.h"
#include "texts/Messages.h"

namespace mishen {

class Display;

// Inner rectangle and outer, 7 pixels apart, round text rows 8 to 19.
void drawFormFrame(Display& display);
void printAt(Display& display, int row, int column, std::string_view text, int colour);

// The column of a text centred by hand for its Russian wording at
// russianColumn: another language's text keeps the Russian one's middle.
int keptMiddleColumn(int russianColumn, Message text);

// One key typed into a field's text: a digit, '.', ',' or Backspace; any
// other key is not the field's and is left alone (false). A key the rule
// refuses leaves the text as it was and puts the note (with a full stop)
// into `refusal`. `fresh`: the first key replaces the text.
bool typeInto(std::string& text, bool& fresh, const std::string& key, NumberRule rule, std::string_view name,
              std::string& refusal);

}  // namespace mishen
