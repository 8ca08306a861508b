// The page's key codes into code page 866 characters and scan codes, or the
// classroom controls the page tags.
#include "platform/web/WebKeys.h"

#include <string>

#include "display/Cp866.h"
#include "system/ScanCodes.h"

namespace mishen {
namespace {

// How the page hands over a key press (web_platform.js).
constexpr int extendedKey = 0x1000000;
constexpr int classroomKey = 0x2000000;
constexpr int pressOnly = 0;

// The character an ordinary key gives in code page 866; none for a
// character the code page lacks.
std::string characters(int codePoint) {
    if (codePoint < 0x80) return std::string(1, char(codePoint));
    const int byte = cp866Byte(char32_t(codePoint));
    return byte < 0 ? std::string() : std::string(1, char(byte));
}

// The page's key names (KeyboardEvent.key) of the keys that give no
// character of their own, with the codes the page hands over for them.
struct NamedKey {
    const char* name;
    int code;
};
constexpr int extended(int scanCode) { return extendedKey | scanCode; }
constexpr NamedKey namedKeys[] = {
    {"Enter", '\r'},
    {"Escape", 27},
    {"Esc", 27},
    {"Backspace", 8},
    {"Tab", 9},
    {"ArrowUp", extended(scanCodes::up)},
    {"ArrowDown", extended(scanCodes::down)},
    {"ArrowLeft", extended(scanCodes::left)},
    {"ArrowRight", extended(scanCodes::right)},
    {"Up", extended(scanCodes::up)},  // older browsers' names of the arrows
    {"Down", extended(scanCodes::down)},
    {"Left", extended(scanCodes::left)},
    {"Right", extended(scanCodes::right)},
    {"Home", extended(scanCodes::home)},
    {"End", extended(scanCodes::end)},
    {"PageUp", extended(scanCodes::pageUp)},
    {"PageDown", extended(scanCodes::pageDown)},
    {"Insert", extended(scanCodes::insert)},
    {"Delete", extended(scanCodes::del)},
    {"F11", extended(scanCodes::f11)},
    {"F12", extended(scanCodes::f12)},
};

// The keys that give other codes with Shift held: the fine steps of aiming
// and of the shell's speed.
constexpr NamedKey shiftedKeys[] = {
    {"ArrowUp", extended(scanCodes::shiftUp)},     {"ArrowDown", extended(scanCodes::shiftDown)},
    {"ArrowLeft", extended(scanCodes::shiftLeft)}, {"ArrowRight", extended(scanCodes::shiftRight)},
    {"Up", extended(scanCodes::shiftUp)},          {"Down", extended(scanCodes::shiftDown)},
    {"Left", extended(scanCodes::shiftLeft)},      {"Right", extended(scanCodes::shiftRight)},
};

// The keys the page handles itself as classroom controls, when pressed
// without Ctrl, Alt or Meta (the keypad's minus and plus give the same names;
// Spacebar, Subtract and Add are older browsers' names).
constexpr int classroom(ClassroomControl control) { return classroomKey | int(control); }
constexpr NamedKey classroomKeys[] = {
    {" ", classroom(ClassroomControl::pause)},         {"Spacebar", classroom(ClassroomControl::pause)},
    {"Pause", classroom(ClassroomControl::pause)},     {"-", classroom(ClassroomControl::slower)},
    {"Subtract", classroom(ClassroomControl::slower)}, {"+", classroom(ClassroomControl::faster)},
    {"=", classroom(ClassroomControl::faster)},        {"Add", classroom(ClassroomControl::faster)},
    {".", classroom(ClassroomControl::step)},          {"Decimal", classroom(ClassroomControl::step)},
};

// One "name":code member of a JSON object; the names need no escaping.
void appendMember(std::string& out, const std::string& name, int code) {
    if (out.back() != '{') out += ',';
    out += '"' + name + "\":" + std::to_string(code);
}

}  // namespace

std::string pageKeyTable() {
    std::string out = "{\"named\":{";
    for (const NamedKey& key : namedKeys) appendMember(out, key.name, key.code);
    for (int i = 0; i < 10; ++i) appendMember(out, "F" + std::to_string(i + 1), extended(scanCodes::f1 + i));
    out += "},\"shifted\":{";
    for (const NamedKey& key : shiftedKeys) appendMember(out, key.name, key.code);
    out += "},\"classroom\":{";
    for (const NamedKey& key : classroomKeys) appendMember(out, key.name, key.code);
    return out + "}}";
}

std::vector<std::string> pageKeys(int code) {
    if (code == pressOnly || (code & classroomKey)) return {};
    if (code & extendedKey) return {std::string{'\0', char(code & 0xFF)}};
    std::vector<std::string> keys;
    for (char c : characters(code)) keys.push_back(std::string(1, c));
    return keys;
}

std::optional<ClassroomControl> pageControl(int code) {
    if (!(code & classroomKey)) return std::nullopt;
    switch (code & 0xFF) {
        case int(ClassroomControl::pause): return ClassroomControl::pause;
        case int(ClassroomControl::slower): return ClassroomControl::slower;
        case int(ClassroomControl::faster): return ClassroomControl::faster;
        case int(ClassroomControl::fullscreen): return ClassroomControl::fullscreen;
        case int(ClassroomControl::snapshot): return ClassroomControl::snapshot;
        case int(ClassroomControl::step): return ClassroomControl::step;
        default: return std::nullopt;
    }
}

}  // namespace mishen
