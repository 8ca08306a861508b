// The on-screen keys: what a pointer does to them, and how they look.
#include "platform/sdl/OnScreenKeys.h"

#include <algorithm>
#include <cstddef>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Font.h"
#include "display/Keyboard.h"

namespace mishen {
namespace {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 16;

bool repeats(ScreenKey key) { return key == ScreenKey::up || key == ScreenKey::down; }

// The labels in code page 866, as the font draws them; 0x1e and 0x1f are the
// font's triangles pointing up and down.
std::string label(ScreenKey key) {
    switch (key) {
        case ScreenKey::up: return "\x1e";
        case ScreenKey::down: return "\x1f";
        case ScreenKey::enter: return cp866("Ввод");
        case ScreenKey::escape: return "Esc";
    }
    return {};
}

void fill(std::vector<std::uint8_t>& strip, int stripWidth, const Box& box, std::uint8_t colour) {
    for (int y = box.y; y < box.y + box.h; ++y)
        std::fill_n(strip.begin() + std::ptrdiff_t(y) * stripWidth + box.x, box.w, colour);
}

}  // namespace

const std::string& keyCode(ScreenKey key) {
    switch (key) {
        case ScreenKey::up: return keys::up;
        case ScreenKey::down: return keys::down;
        case ScreenKey::enter: return keys::enter;
        case ScreenKey::escape: return keys::escape;
    }
    return keys::escape;
}

std::optional<ScreenKey> keyAt(const KeysPlace& place, int x, int y) {
    for (std::size_t i = 0; i < place.keys.size(); ++i)
        if (place.keys[i].contains(x, y)) return screenKeys[i];
    return std::nullopt;
}

void OnScreenKeys::show() {
    if (shown_) return;
    shown_ = true;
    ++revision_;
}

void OnScreenKeys::press(ScreenKey key, double now, std::vector<std::string>& typed) {
    held_ = key;
    ++revision_;
    typed.push_back(keyCode(key));
    nextRepeat_ = now + firstRepeatDelay;
}

void OnScreenKeys::pointerDown(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                               std::vector<std::string>& typed) {
    if (!shown_) return;
    // A second pointer takes over from the first; the key under it acts even
    // when it is the one already held.
    pointer_ = pointer;
    if (const std::optional<ScreenKey> key = keyAt(place, x, y))
        press(*key, now, typed);
    else
        release();
}

void OnScreenKeys::pointerMoved(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                                std::vector<std::string>& typed) {
    if (!shown_ || pointer_ != pointer) return;
    const std::optional<ScreenKey> key = keyAt(place, x, y);
    if (key == held_) return;
    if (key)
        press(*key, now, typed);
    else
        release();
}

void OnScreenKeys::pointerUp(std::int64_t pointer) {
    if (pointer_ != pointer) return;
    cancel();
}

void OnScreenKeys::cancel() {
    pointer_.reset();
    release();
}

void OnScreenKeys::release() {
    if (!held_) return;
    held_.reset();
    ++revision_;
}

void OnScreenKeys::repeat(double now, std::vector<std::string>& typed) {
    if (!held_ || !repeats(*held_)) return;
    constexpr double interval = 1.0 / repeatsPerSecond;
    // A program that was busy for a while gets one repeat, not a burst.
    if (now - nextRepeat_ > interval) nextRepeat_ = now;
    while (now >= nextRepeat_) {
        typed.push_back(keyCode(*held_));
        nextRepeat_ += interval;
    }
}

std::optional<double> OnScreenKeys::nextRepeat() const {
    if (!held_ || !repeats(*held_)) return std::nullopt;
    return nextRepeat_;
}

void drawKeys(const KeysPlace& place, std::optional<ScreenKey> held, std::vector<std::uint8_t>& strip) {
    const Box& area = place.strip;
    strip.assign(std::size_t(std::max(0, area.w)) * std::size_t(std::max(0, area.h)), black);
    const int scale = place.labelScale;
    for (std::size_t i = 0; i < place.keys.size(); ++i) {
        const ScreenKey key = screenKeys[i];
        const bool pressed = held == key;
        // The key's box relative to the strip, clipped to it once.
        Box box = place.keys[i];
        box.x -= area.x;
        box.y -= area.y;
        const int x1 = std::max(0, box.x), y1 = std::max(0, box.y);
        const int x2 = std::min(area.w, box.x + box.w), y2 = std::min(area.h, box.y + box.h);
        if (x2 <= x1 || y2 <= y1) continue;
        const Box clipped{x1, y1, x2 - x1, y2 - y1};
        fill(strip, area.w, clipped, pressed ? white : lightGrey);
        const int border = scale;
        if (clipped.w > 2 * border && clipped.h > 2 * border)
            fill(strip, area.w, Box{x1 + border, y1 + border, clipped.w - 2 * border, clipped.h - 2 * border},
                 pressed ? brightCyan : blue);

        const std::string text = label(key);
        // The triangles fill a quarter of their glyph: drawn twice as large.
        const int glyphScale = repeats(key) ? 2 * scale : scale;
        const int textWidth = int(text.size()) * glyphWidth * glyphScale;
        const int textHeight = glyphHeight * glyphScale;
        const int left = box.x + (box.w - textWidth) / 2;
        const int top = box.y + (box.h - textHeight) / 2;
        const std::uint8_t ink = pressed ? black : white;
        for (int gy = 0; gy < textHeight; ++gy) {
            const int y = top + gy;
            if (y < y1 || y >= y2) continue;
            std::uint8_t* row = strip.data() + std::size_t(y) * std::size_t(area.w);
            for (int gx = 0; gx < textWidth; ++gx) {
                const int x = left + gx;
                if (x < x1 || x >= x2) continue;
                const auto glyph =
                    static_cast<unsigned char>(text[std::size_t(gx / (glyphWidth * glyphScale))]);
                const std::uint8_t bits = fontGlyphs[glyph][gy / glyphScale];
                if (bits & (0x80 >> ((gx / glyphScale) % glyphWidth))) row[x] = ink;
            }
        }
    }
}

}  // namespace mishen
