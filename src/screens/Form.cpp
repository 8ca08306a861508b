// The forms' frame, text and typing.
#include "screens/Form.h"

#include "display/Colours.h"
#include "display/Display.h"
#include "system/Keys.h"

namespace mishen {
namespace {

// Draws a form's double frame and coloured text, and edits a field one key at a time. The caller
// keeps the text, the fresh flag and the refusal between keys.
struct FrameLine {
    int x1, y1, x2, y2;
};

constexpr FrameLine frameLines[] = {
    {64, 116, 600, 116}, {64, 116, 64, 308}, {64, 308, 600, 308}, {600, 308, 600, 116},
    {57, 109, 607, 109}, {57, 109, 57, 315}, {57, 315, 607, 315}, {607, 315, 607, 109},
};

}  // namespace

void drawFormFrame(Display& display) {
    for (const FrameLine& l : frameLines)
        display.drawLine(float(l.x1), float(l.y1), float(l.x2), float(l.y2), brown);
}

void printAt(Display& display, int row, int column, std::string_view text, int colour) {
    display.setTextColor(colour);
    display.setTextPosition(row, column);
    display.printText(text, false);
}

int printInBox(Display& display, std::string_view text, const TextBox& box, int colour) {
    display.setTextColor(colour);
    return printInBox(display, text, box);
}

// Returns true when the key was handled, even if refused; `refusal` is written only on a refusal,
// so an earlier one stays until the caller clears it.
bool typeInto(std::string& text, bool& fresh, const std::string& key, NumberRule rule, std::string_view name,
              std::string& refusal) {
    if (key.size() != 1) return false;
    const char c = key[0];
    if (key == keys::backspace) {
        // Backspace edits even a fresh value: "2880" becomes "288", whereas typing 5 replaces it
        // with "5".
        if (!text.empty()) text.pop_back();
        fresh = false;
        return true;
    }
    if (!((c >= '0' && c <= '9') || c == '.' || c == ',')) return false;
    const std::string note =
        typingRefusal(rule, name, fresh ? std::string_view() : std::string_view(text), c);
    if (!note.empty()) {
        refusal = note + ".";
        return true;
    }
    if (fresh) text.clear();
    text += key;
    fresh = false;
    return true;
}

}  // namespace mishen
