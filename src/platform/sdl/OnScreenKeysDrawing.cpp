// The on-screen keys' strip: each key's face and border, and its label in the
// program's font.
#include "platform/sdl/OnScreenKeysDrawing.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "display/Colours.h"
#include "display/Font.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 16;

struct Label {
    std::string text;  // in code page 866, as the font draws it
    int enlarged = 1;  // each font pixel drawn this many times the label scale
};

// 0x1e and 0x1f are the font's triangles pointing up and down; they fill a
// quarter of their glyph, so they are drawn twice as large.
Label labelOf(ScreenKey key) {
    switch (key) {
        case ScreenKey::up: return {"\x1e", 2};
        case ScreenKey::down: return {"\x1f", 2};
        case ScreenKey::enter: return {std::string(screenText(Message::screenKeyEnter)), 1};
        case ScreenKey::escape: return {"Esc", 1};
        case ScreenKey::scale: return {std::string(screenText(Message::screenKeyScale)), 1};
        case ScreenKey::problem: return {std::string(screenText(Message::screenKeyProblem)), 1};
        case ScreenKey::check: return {std::string(screenText(Message::screenKeyCheck)), 1};
        case ScreenKey::pause: return {std::string(screenText(Message::screenKeyPause)), 1};
        case ScreenKey::step: return {std::string(screenText(Message::screenKeyStep)), 1};
        case ScreenKey::slower: return {std::string(screenText(Message::screenKeySlower)), 1};
        case ScreenKey::faster: return {std::string(screenText(Message::screenKeyFaster)), 1};
        case ScreenKey::fullscreen: return {std::string(screenText(Message::screenKeyFullscreen)), 1};
        case ScreenKey::snapshot: return {std::string(screenText(Message::screenKeySnapshot)), 1};
        case ScreenKey::help: return {std::string(screenText(Message::screenKeyHelp)), 1};
        case ScreenKey::language: return {std::string(screenText(Message::screenKeyLanguage)), 1};
        case ScreenKey::comma: return {",", 2};
        // The font's arrow to the left, as on a keyboard's Backspace.
        case ScreenKey::backspace: return {"\x1b", 2};
        default: break;
    }
    if (key >= ScreenKey::digit0 && key <= ScreenKey::digit9)
        return {std::string(1, char('0' + int(key) - int(ScreenKey::digit0))), 2};
    return {};
}

// The font's glyph of each cell of a label: a byte of the code page, or a
// letter beyond it in its two bytes.
std::vector<std::size_t> glyphsOf(std::string_view text) {
    std::vector<std::size_t> glyphs;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == extraGlyphLead && at + 1 < text.size())
            glyphs.push_back(codePageGlyphCount + static_cast<unsigned char>(text[++at]) - extraGlyphBase);
        else
            glyphs.push_back(byte);
    }
    return glyphs;
}

void fill(std::vector<std::uint8_t>& strip, int stripWidth, const Box& box, int colour) {
    for (int y = box.y; y < box.y + box.h; ++y)
        std::fill_n(strip.begin() + std::ptrdiff_t(y) * stripWidth + box.x, box.w, std::uint8_t(colour));
}

}  // namespace

void drawKeys(const KeysPlace& place, std::optional<ScreenKey> held, bool paused,
              std::vector<std::uint8_t>& strip) {
    const Box& area = place.strip;
    strip.assign(std::size_t(std::max(0, area.w)) * std::size_t(std::max(0, area.h)), black);
    const int scale = place.labelScale;
    for (std::size_t i = 0; i < place.keys.size(); ++i) {
        const ScreenKey key = place.shown[i];
        const bool pressed = held == key || (paused && key == ScreenKey::pause);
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

        const Label label = labelOf(key);
        const std::vector<std::size_t> text = glyphsOf(label.text);
        // A label too long for its key at the keys' scale comes smaller, down to the font's size.
        int glyphScale = label.enlarged * scale;
        while (glyphScale > 1 && int(text.size()) * glyphWidth * glyphScale > box.w - 4 * border)
            --glyphScale;
        const int textWidth = int(text.size()) * glyphWidth * glyphScale;
        const int textHeight = glyphHeight * glyphScale;
        const int left = box.x + (box.w - textWidth) / 2;
        const int top = box.y + (box.h - textHeight) / 2;
        const auto ink = std::uint8_t(pressed ? black : white);
        for (int gy = 0; gy < textHeight; ++gy) {
            const int y = top + gy;
            if (y < y1 || y >= y2) continue;
            std::uint8_t* row = strip.data() + std::size_t(y) * std::size_t(area.w);
            for (int gx = 0; gx < textWidth; ++gx) {
                const int x = left + gx;
                if (x < x1 || x >= x2) continue;
                const std::size_t glyph = text[std::size_t(gx / (glyphWidth * glyphScale))];
                const std::uint8_t bits = fontGlyphs[glyph][gy / glyphScale];
                if (bits & (0x80 >> ((gx / glyphScale) % glyphWidth))) row[x] = ink;
            }
        }
    }
}

}  // namespace mishen
