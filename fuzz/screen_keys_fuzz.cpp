// Fuzz target for the window's layout and its on-screen keys under any
// window sizes and pointer events (the mouse and several fingers), with the
// keys' strip drawn after each change. The picture lies inside the window, as
// large a 4:3 area as fits (whole factors only when asked and possible); the
// strip never covers it; the keys lie in the strip and inside the window, apart
// from one another, when the strip is long enough for them. A press on a key
// gives that key and holds it; a press beside the keys or before they show
// gives nothing; a pointer sliding onto a classroom control gives nothing and
// holds nothing; only the pointer that pressed moves or lifts; only «Вверх»
// and «Вниз» repeat, never more often than fifteen times a second and once
// only after a long gap.
//
// Input: events until the end, each a kind byte and its arguments:
//   0  the window resized: width and height (16-bit each), the scale mode (a byte: odd integer)
//   1  a press: pointer (a byte, 255 the mouse), x and y (signed 16-bit)
//   2  a move: likewise;  3  a lift: pointer;  4  the pointer gone (left the window, focus lost)
//   5  time passes: milliseconds (16-bit), and the due repeats are taken
//   6  the keys shown;  7  a press at the middle of a key (a byte, modulo the number of keys)
// Numbers are little-endian; missing bytes read as 0.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "display/Display.h"
#include "platform/controls/ScreenKeyRepeat.h"
#include "platform/sdl/OnScreenKeys.h"
#include "platform/sdl/OnScreenKeysDrawing.h"
#include "platform/sdl/WindowLayout.h"

namespace {

using namespace mishen;

constexpr const char* target = "screen-keys";
// Strips drawn only up to this many pixels (a Full HD screen's strip), to keep
// each run short.
constexpr std::int64_t largestDrawnStrip = 1 << 18;

MISHEN_FUZZ_UNSTEERED bool overlap(const Box& a, const Box& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

MISHEN_FUZZ_UNSTEERED bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

MISHEN_FUZZ_UNSTEERED void checkLayout(const WindowLayout& layout, int width, int height, ScaleMode mode) {
    const Box window{0, 0, std::max(0, width), std::max(0, height)};
    const PictureFit& fit = layout.picture;
    const Box& p = fit.target;
    if (!inside(p, window)) fuzz::failure(target, "picture", "outside the window");
    if (p.w < 0 || p.h < 0) fuzz::failure(target, "picture", "of negative size");
    // 4:3 to the pixel: w * 3 and h * 4 within one pixel's rounding.
    if (std::int64_t(p.w) * 3 - std::int64_t(p.h) * 4 > 4 ||
        std::int64_t(p.h) * 4 - std::int64_t(p.w) * 3 > 3)
        fuzz::failure(target, "picture", "not 4:3");
    if (fit.wholeFactor != std::min(p.w / screenWidth, p.h / screenHeight))
        fuzz::failure(target, "picture", "whole factor not the one its size holds");
    if (mode == ScaleMode::integer && fit.wholeFactor >= 1 && !fit.exact())
        fuzz::failure(target, "picture", "not exact although whole factors only");
    if (!layout.keysShown) {
        if (!(fit == fitPicture(width, height, mode))) fuzz::failure(target, "picture", "not the fit alone");
        return;
    }
    const KeysPlace& k = layout.keys;
    if (!inside(k.strip, window)) fuzz::failure(target, "strip", "outside the window");
    if (overlap(k.strip, p)) fuzz::failure(target, "strip", "over the picture");
    if (k.labelScale < 1) fuzz::failure(target, "keys", "label scale below 1");
    // Room for every key of at least a pixel and their gaps, whichever way they run.
    if (std::min(k.strip.w, k.strip.h) < 64) return;
    for (std::size_t i = 0; i < k.keys.size(); ++i) {
        if (k.keys[i].w < 1 || k.keys[i].h < 1) fuzz::failure(target, "keys", "empty");
        if (!inside(k.keys[i], k.strip)) fuzz::failure(target, "keys", "outside the strip");
        for (std::size_t j = 0; j < i; ++j)
            if (overlap(k.keys[i], k.keys[j])) fuzz::failure(target, "keys", "over one another");
    }
}

struct Pointer {
    std::int64_t id = -1;
    int x = 0, y = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    int width = 640, height = 480;
    ScaleMode mode = ScaleMode::fill;
    OnScreenKeys keys;
    WindowLayout layout = layoutWindow(width, height, false, mode);
    std::vector<std::uint8_t> strip;
    std::optional<std::int64_t> down;  // the pointer that pressed last, while it is down
    double now = 0;
    std::vector<ScreenKey> typed;

    const auto pointer = [&](std::uint8_t id) { return id == 255 ? std::int64_t(-1) : std::int64_t(id); };
    const auto layOut = [&] {
        layout = layoutWindow(width, height, keys.shown(), mode);
        checkLayout(layout, width, height, mode);
    };
    const auto press = [&](std::int64_t id, int x, int y) {
        typed.clear();
        const std::optional<ScreenKey> under = keyAt(layout.keys, x, y);
        keys.pointerDown(id, x, y, now, layout.keys, typed);
        if (!keys.shown()) {
            if (!typed.empty()) fuzz::failure(target, "press", "a key before the keys show");
            return;
        }
        down = id;
        if (under) {
            if (typed.size() != 1 || typed[0] != *under || keys.held() != under)
                fuzz::failure(target, "press", "not the key under the pointer");
        } else if (!typed.empty() || keys.held()) {
            fuzz::failure(target, "press", "a key beside the keys");
        }
    };

    while (!in.atEnd()) {
        const std::uint64_t revision = keys.revision();
        const std::optional<ScreenKey> heldBefore = keys.held();
        switch (in.byte() % 8) {
            case 0:
                width = in.word();
                height = in.word();
                mode = in.byte() & 1 ? ScaleMode::integer : ScaleMode::fill;
                layOut();
                break;
            case 1: {
                const std::int64_t id = pointer(in.byte());
                const int x = in.int16(), y = in.int16();
                press(id, x, y);
                break;
            }
            case 2: {
                const std::int64_t id = pointer(in.byte());
                const int x = in.int16(), y = in.int16();
                typed.clear();
                const std::optional<ScreenKey> under = keyAt(layout.keys, x, y);
                keys.pointerMoved(id, x, y, now, layout.keys, typed);
                if (!keys.shown() || down != id) {
                    if (!typed.empty() || keys.held() != heldBefore)
                        fuzz::failure(target, "move", "of a pointer that is not down changed the keys");
                } else if (under && keyControl(*under)) {
                    if (under != heldBefore && (!typed.empty() || keys.held()))
                        fuzz::failure(target, "move", "onto a classroom control carried it out");
                } else if (under != heldBefore) {
                    if (keys.held() != under) fuzz::failure(target, "move", "not holding the key under it");
                    if (typed.size() != (under ? 1u : 0u) || (under && typed[0] != *under))
                        fuzz::failure(target, "move", "onto a key did not press it");
                } else if (!typed.empty()) {
                    fuzz::failure(target, "move", "within a key pressed it again");
                }
                break;
            }
            case 3: {
                const std::int64_t id = pointer(in.byte());
                keys.pointerUp(id);
                if (down == id) {
                    down.reset();
                    if (keys.held()) fuzz::failure(target, "lift", "a key still held");
                } else if (keys.held() != heldBefore) {
                    fuzz::failure(target, "lift", "of another pointer released the key");
                }
                break;
            }
            case 4:
                keys.cancel();
                down.reset();
                if (keys.held()) fuzz::failure(target, "cancel", "a key still held");
                break;
            case 5: {
                const double gap = in.word() / 1000.0;
                now += gap;
                typed.clear();
                const std::optional<double> due = keys.nextRepeat();
                keys.repeat(now, typed);
                const bool repeats = heldBefore == ScreenKey::up || heldBefore == ScreenKey::down;
                if (!repeats && !typed.empty())
                    fuzz::failure(target, "repeat", "of a key that does not repeat");
                if (repeats != due.has_value())
                    fuzz::failure(target, "repeat", "due for a key that does not repeat");
                if (due && *due > now && !typed.empty()) fuzz::failure(target, "repeat", "before it was due");
                if (double(typed.size()) > 1 + gap * screenKeyRepeat::perSecond)
                    fuzz::failure(target, "repeat", "more often than fifteen a second");
                for (const ScreenKey key : typed)
                    if (key != *heldBefore) fuzz::failure(target, "repeat", "of another key");
                if (const std::optional<double> next = keys.nextRepeat(); next && *next <= now)
                    fuzz::failure(target, "repeat", "one due now left over");
                break;
            }
            case 6:
                keys.show();
                layOut();
                break;
            case 7: {
                // Before the keys show there is no key's middle to press.
                if (layout.keys.keys.empty()) break;
                const Box& key = layout.keys.keys[in.byte() % layout.keys.keys.size()];
                press(-1, key.x + key.w / 2, key.y + key.h / 2);
                break;
            }
        }
        if (keys.revision() != revision && keys.shown() && layout.keysShown &&
            std::int64_t(layout.keys.strip.w) * layout.keys.strip.h <= largestDrawnStrip) {
            drawKeys(layout.keys, keys.held(), keys.pausedShown(), strip);
            if (!fuzz::allColours(strip.data(), strip.size()))
                fuzz::failure(target, "drawing", "not a colour of the palette");
        }
    }
    return 0;
}
