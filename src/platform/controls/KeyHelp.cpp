// The help's lines: key names padded into a column, then what they do.
#include "platform/controls/KeyHelp.h"

#include "texts/Texts.h"

namespace mishen {

// Builds the list afresh on each call, in display order: shared lines, those for the given place,
// then a shared ending. Each element becomes one row in drawTextPlate, which doesn't wrap, so the
// longest line sets the plate's width.
std::vector<std::string> keyHelp(KeyHelpFor where) {
    std::vector<std::string> lines = {
        std::string(plainText(Message::helpLesson)),      std::string(plainText(Message::helpUpDown)),
        std::string(plainText(Message::helpShiftUpDown)), std::string(plainText(Message::helpEnter)),
        std::string(plainText(Message::helpEscape)),      std::string(plainText(Message::helpF2)),
        std::string(plainText(Message::helpF3)),          std::string(plainText(Message::helpF4)),
        std::string(plainText(Message::helpLeftRight)),   std::string(plainText(Message::helpDigits)),
        std::string(plainText(Message::helpF6)),          "",
        std::string(plainText(Message::helpTeacher)),     std::string(plainText(Message::helpPause)),
        std::string(plainText(Message::helpStep)),        std::string(plainText(Message::helpPace)),
    };
    // The window adds two lines and the page one, giving 22 or 21 in all. At 16 font pixels a row
    // plus 8 of padding, the plate is 360 or 344 high at scale 1.
    if (where == KeyHelpFor::window) {
        lines.push_back(std::string(plainText(Message::helpFullscreen)));
        lines.push_back(std::string(plainText(Message::helpSnapshot)));
    } else {
        lines.push_back(std::string(plainText(Message::helpPageButtons)));
    }
    lines.push_back(std::string(plainText(Message::helpF1)));
    // An empty string still takes a full row on the plate, so it sets the keys apart from the
    // version.
    lines.push_back("");
    // Which version a classroom runs, for whoever looks after it.
    lines.push_back(plainText(Message::helpVersion, {{"version", MISHEN_VERSION}}));
    lines.push_back(std::string(plainText(Message::helpClose)));
    return lines;
}

}  // namespace mishen
