// Fuzz target for the browser page's key translation: the numbers the page
// hands over for its key presses into the key queue. For every number the
// page can send (0 or more): 0 gives no key, a classroom control (the page's
// own keys and buttons) no key either, an extended key one key of 0 and the
// scan code, a code point at most one key of one character, ASCII as itself. Numbers below 0 never reach the
// translation (they end the page's list); they are tried too, for memory and undefined behaviour only. The
// queue keeps the keys in order (see QueueModel.h).
//
// Input: events until the end, each a kind byte and its arguments:
//   0  any 32-bit number;  1  a flag byte (odd: a classroom control, even: an
//      extended key) and its scan code or control number, a byte
//   2  a code point from 16 bits (most of what keyboards type)
//   3  one key taken out of the queue;  4  every key taken out
// Numbers are little-endian; missing bytes read as 0.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "QueueModel.h"
#include "platform/web/WebKeys.h"

namespace {

using namespace mishen;

constexpr const char* target = "web-keys";
constexpr int extendedKey = 0x1000000;   // as the page marks an extended key
constexpr int classroomKey = 0x2000000;  // and a classroom control

void keyPress(int code, fuzz::QueueModel& queue) {
    const std::vector<std::string> keys = pageKeys(code);
    for (const std::string& key : keys) {
        if (key.empty() || key.size() > 2) fuzz::failure(target, "key", "not one or two characters");
        if (key.size() == 2 && key[0] != '\0')
            fuzz::failure(target, "key", "two characters not starting with 0");
    }
    if (code >= 0) {
        if (code == 0 && !keys.empty()) fuzz::failure(target, "press without a character", "gave a key");
        if (!(code & classroomKey) && pageControl(code))
            fuzz::failure(target, "key", "taken for a classroom control");
        if (code & classroomKey) {
            if (!keys.empty()) fuzz::failure(target, "classroom control", "gave a key");
        } else if (code & extendedKey) {
            if (keys.size() != 1 || keys[0].size() != 2 ||
                static_cast<unsigned char>(keys[0][1]) != (code & 0xFF))
                fuzz::failure(target, "extended key", "not one key of 0 and the scan code");
        } else if (code != 0) {
            if (keys.size() > 1) fuzz::failure(target, "ordinary key", "more than one key");
            if (!keys.empty() && keys[0].size() != 1)
                fuzz::failure(target, "ordinary key", "not one character");
            if (code < 0x80 && (keys.size() != 1 || keys[0][0] != char(code)))
                fuzz::failure(target, "ordinary key", "ASCII not given as itself");
        }
    }
    for (const std::string& key : keys) queue.push(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    fuzz::QueueModel queue(target);
    while (!in.atEnd()) {
        switch (in.byte() % 5) {
            case 0: keyPress(in.int32(), queue); break;
            case 1: keyPress((in.byte() & 1 ? classroomKey : extendedKey) | in.byte(), queue); break;
            case 2: keyPress(in.word(), queue); break;
            case 3: queue.take(false); break;
            case 4: queue.take(true); break;
        }
    }
    return 0;
}
