// Key presses into code page 866 characters and scan codes.
#include "platform/sdl/SdlKeys.h"

#include "display/Cp866.h"
#include "system/ScanCodes.h"

namespace mishen {
namespace {

// Builds the string with an explicit length of 1, because a literal holding only a zero character
// would convert to an empty string. Shift and Up thus come out as two characters, 0 and 141.
std::string extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }

// The capital of a Russian letter's small one; any other character as it is.
char32_t russianCapital(char32_t c) {
    // The small letters in this range lie 0x20 above their capitals: 0x44F gives 0x42F.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а..я
    // This letter lies outside the run above and is 0x50 from its capital, so it needs a line of
    // its own.
    if (c == 0x451) return 0x401;                   // ё
    return c;
}

}  // namespace

// The characters are taken from the press itself, so that they are queued
// together with it and no input method or text conversion stands between.
std::string keyPressCharacters(const SDL_Keysym& key) {
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    // With Ctrl, Alt or the GUI key held, both letter branches below are passed over. The press
    // then gives characters only if its scan code is listed further down.
    const bool command = (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    // Shift and CapsLock cancel each other: "q" with either one gives "Q", with both it stays "q".
    const bool upper = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
    // Enter, Esc, Backspace and Tab have codes below 32 and Delete is 127, so they fall through to
    // the scan codes. So do the keypad and cursor keys, whose codes carry SDLK_SCANCODE_MASK.
    if (key.sym >= 32 && key.sym < 127 && !command) {
        char c = char(key.sym);
        if (upper && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return std::string(1, c);
    }
    // A letter key of a Russian layout reports its small letter's code point.
    if (key.sym >= 0x80 && (key.sym & SDLK_SCANCODE_MASK) == 0 && !command) {
        const char32_t letter = static_cast<char32_t>(key.sym);
        // The capital is taken in Unicode, before the lookup, since the 0x20 step holds for code
        // points and not for the bytes of code page 866.
        const int byte = cp866Byte(upper ? russianCapital(letter) : letter);
        // A negative result means code page 866 has no such letter, and the press then gives
        // nothing.
        return byte < 0 ? std::string() : std::string(1, char(byte));
    }
    // From here on the key's position counts, not its meaning in the layout.
    switch (key.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER: return "\r";
        case SDL_SCANCODE_ESCAPE: return "\x1b";
        case SDL_SCANCODE_BACKSPACE: return "\b";
        case SDL_SCANCODE_TAB: return "\t";
        case SDL_SCANCODE_UP:
            // Among the keys handled here only the four arrows of the cursor block have codes of
            // their own with Shift. The other keys ignore it.
            return extended((key.mod & KMOD_SHIFT) != 0 ? scanCodes::shiftUp : scanCodes::up);
        case SDL_SCANCODE_DOWN:
            return extended((key.mod & KMOD_SHIFT) != 0 ? scanCodes::shiftDown : scanCodes::down);
        case SDL_SCANCODE_LEFT:
            return extended((key.mod & KMOD_SHIFT) != 0 ? scanCodes::shiftLeft : scanCodes::left);
        case SDL_SCANCODE_RIGHT:
            return extended((key.mod & KMOD_SHIFT) != 0 ? scanCodes::shiftRight : scanCodes::right);
        case SDL_SCANCODE_HOME: return extended(scanCodes::home);
        case SDL_SCANCODE_END: return extended(scanCodes::end);
        case SDL_SCANCODE_PAGEUP: return extended(scanCodes::pageUp);
        case SDL_SCANCODE_PAGEDOWN: return extended(scanCodes::pageDown);
        case SDL_SCANCODE_INSERT: return extended(scanCodes::insert);
        case SDL_SCANCODE_DELETE: return extended(scanCodes::del);
        case SDL_SCANCODE_F11: return extended(scanCodes::f11);
        case SDL_SCANCODE_F12: return extended(scanCodes::f12);
        // Stands before the NumLock test, so the keypad's "/" and "*" give the same character in
        // either state.
        case SDL_SCANCODE_KP_DIVIDE: return "/";
        case SDL_SCANCODE_KP_MULTIPLY: return "*";
        default: break;
    }
    // Relies on F1 to F10 being consecutive both in SDL and in the program's scan codes: F3 is 2
    // past F1 and gives f1 + 2. F11 and F12 have separate constants above.
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F10)
        return extended(scanCodes::f1 + (key.scancode - SDL_SCANCODE_F1));
    if (numLock) {
        // SDL numbers the keypad from 1 to 9 and puts 0 after 9, so 0 is tested apart. Keypad 7 is
        // 6 past keypad 1, and '1' + 6 is '7'.
        if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
            return std::string(1, char('1' + (key.scancode - SDL_SCANCODE_KP_1)));
        if (key.scancode == SDL_SCANCODE_KP_0) return "0";
        if (key.scancode == SDL_SCANCODE_KP_PERIOD) return ".";
    } else {
        // Keypad 5 has no entry and gives nothing while NumLock is off. Shift makes no difference
        // to the arrows here.
        switch (key.scancode) {
            case SDL_SCANCODE_KP_8: return extended(scanCodes::up);
            case SDL_SCANCODE_KP_2: return extended(scanCodes::down);
            case SDL_SCANCODE_KP_4: return extended(scanCodes::left);
            case SDL_SCANCODE_KP_6: return extended(scanCodes::right);
            case SDL_SCANCODE_KP_7: return extended(scanCodes::home);
            case SDL_SCANCODE_KP_1: return extended(scanCodes::end);
            case SDL_SCANCODE_KP_9: return extended(scanCodes::pageUp);
            case SDL_SCANCODE_KP_3: return extended(scanCodes::pageDown);
            case SDL_SCANCODE_KP_0: return extended(scanCodes::insert);
            case SDL_SCANCODE_KP_PERIOD: return extended(scanCodes::del);
            default: break;
        }
    }
    // Also reached by keypad plus and minus, which have a meaning only as classroom controls.
    return {};
}

// Looks first at the key's position, then at its meaning in the layout. A press may have both a
// control and characters, as Space does, so the caller has to settle which one counts.
std::optional<ClassroomControl> keyPressControl(const SDL_Keysym& key) {
    switch (key.scancode) {
        case SDL_SCANCODE_PAUSE: return ClassroomControl::pause;
        case SDL_SCANCODE_KP_MINUS: return ClassroomControl::slower;
        case SDL_SCANCODE_KP_PLUS: return ClassroomControl::faster;
        case SDL_SCANCODE_F1: return ClassroomControl::help;
        case SDL_SCANCODE_F11: return ClassroomControl::fullscreen;
        case SDL_SCANCODE_F12:
        case SDL_SCANCODE_PRINTSCREEN: return ClassroomControl::snapshot;
        case SDL_SCANCODE_KP_PERIOD: return ClassroomControl::step;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER:
            // Only Alt makes Enter a control. Plain Enter returns at once with none, and
            // keyPressCharacters gives "\r" for it with or without Alt.
            if ((key.mod & KMOD_ALT) != 0) return ClassroomControl::fullscreen;
            return std::nullopt;
        default: break;
    }
    // By the key's meaning in the layout: "+" has a key of its own on some
    // layouts and is Shift and "=" on others.
    switch (key.sym) {
        case SDLK_SPACE: return ClassroomControl::pause;
        case SDLK_MINUS: return ClassroomControl::slower;
        case SDLK_PLUS:
        case SDLK_EQUALS: return ClassroomControl::faster;
        case SDLK_PERIOD: return ClassroomControl::step;
        default: return std::nullopt;
    }
}

}  // namespace mishen
