// Fuzz target for the desktop window's key translation: SDL key presses (any
// scan code SDL has, any key code, any modifiers) into the key queue. A press
// gives no character, one character that is not 0, or 0 and a scan code of
// the cursor block, the keypad or the function keys; printable ASCII without
// Ctrl, Alt or the system key is that character. The queue keeps the keys in
// order (see QueueModel.h).
//
// Input: events until the end, each a kind byte and its arguments:
//   0  a key press: scan code (16-bit, modulo SDL's count), key code (32-bit), modifiers (16-bit)
//   1  typed text: a length byte and the bytes, skipped (the window takes no
//      typed text; the kind stays so that the seed corpus keeps its meaning)
//   2  one key taken out of the queue;  3  every key taken out
// Numbers are little-endian; missing bytes read as 0.
#include <cstdint>
#include <string>

#include <SDL_events.h>

#include "FuzzSupport.h"
#include "QueueModel.h"
#include "platform/sdl/SdlKeys.h"

namespace {

using namespace mishen;

constexpr const char* target = "sdl-keys";

bool scanCodeOfAnExtendedKey(unsigned char code) {
    return (code >= 59 && code <= 68) ||
           (code >= 71 && code <= 83 && code != 74 && code != 76 && code != 78) || code == 133 ||
           code == 134 || code == 141 || code == 145 ||  // Up and Down with Shift
           code == 115 || code == 116;                   // Left and Right with Shift
}

void press(fuzz::Reader& in, fuzz::QueueModel& queue) {
    SDL_Keysym key{};
    key.scancode = SDL_Scancode(in.word() % SDL_NUM_SCANCODES);
    key.sym = SDL_Keycode(in.int32());
    key.mod = in.word();
    const std::string characters = keyPressCharacters(key);
    if (characters.size() > 2) fuzz::failure(target, "key press", "more than two characters");
    if (characters.size() == 2 &&
        (characters[0] != '\0' || !scanCodeOfAnExtendedKey(static_cast<unsigned char>(characters[1]))))
        fuzz::failure(target, "key press", "two characters that are not 0 and a scan code");
    if (characters.size() == 1 && characters[0] == '\0') fuzz::failure(target, "key press", "a lone 0");
    const bool command = (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    if (key.sym >= 32 && key.sym < 127 && !command) {
        const char c = char(key.sym);
        const bool letter = c >= 'a' && c <= 'z';
        if (characters.size() != 1 || (characters[0] != c && !(letter && characters[0] == c - 'a' + 'A')))
            fuzz::failure(target, "key press", "printable ASCII not given as itself");
    }
    if (!characters.empty()) queue.push(characters);
}

void skipText(fuzz::Reader& in) { (void)in.bytes(in.byte() % SDL_TEXTINPUTEVENT_TEXT_SIZE); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    fuzz::QueueModel queue(target);
    while (!in.atEnd()) {
        switch (in.byte() % 4) {
            case 0: press(in, queue); break;
            case 1: skipText(in); break;
            case 2: queue.take(false); break;
            case 3: queue.take(true); break;
        }
    }
    return 0;
}
