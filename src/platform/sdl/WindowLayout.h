// Where the picture and the on-screen keys go in the window's drawable area:
// plain arithmetic on sizes in pixels, kept apart from SDL so that it can be
// checked for any window size.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "system/Platform.h"

namespace mishen {

// A rectangle of window pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const Box&) const = default;
};

// How the picture fills its area: the largest 4:3 area, sharp where whole
// factors reach and smooth for the rest; or whole factors only, with borders.
enum class ScaleMode { fill, integer };

struct PictureFit {
    Box target;           // the window pixels the picture covers
    int wholeFactor = 1;  // the raster enlarged this many times first; 0 below 1x
    // The target is the raster at its whole factor exactly: shown pixel for
    // pixel, with no blending.
    bool exact() const;
    bool operator==(const PictureFit&) const = default;
};

// The picture in an area of the given size, centred in it.
PictureFit fitPicture(int width, int height, ScaleMode mode);

// The on-screen keys. Each set is laid out in its order (top to bottom beside
// the picture, in pairs when there are more than a column holds; left to
// right, row by row, under it).
enum class ScreenKey {
    up,
    down,
    enter,
    escape,
    scale,
    problem,
    check,
    pause,
    step,
    slower,
    faster,
    fullscreen,
    snapshot,
    help,
    language,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    comma,
    backspace,
};
// The lesson's keys, then the classroom controls, then «Язык» (F6, which the
// title screen and the menu take): what every screen offers. «Язык» comes
// last so that the keys before it keep their places under the picture.
inline constexpr std::array<ScreenKey, 15> screenKeys{
    ScreenKey::up,      ScreenKey::down,       ScreenKey::enter,    ScreenKey::escape, ScreenKey::scale,
    ScreenKey::problem, ScreenKey::check,      ScreenKey::pause,    ScreenKey::step,   ScreenKey::slower,
    ScreenKey::faster,  ScreenKey::fullscreen, ScreenKey::snapshot, ScreenKey::help,   ScreenKey::language};
// The data screen's: the keys that move and leave, and the digits, the
// decimal comma and Backspace in pairs, for typing a problem at a whiteboard.
inline constexpr std::array<ScreenKey, 16> dataScreenKeys{
    ScreenKey::up,     ScreenKey::down,   ScreenKey::enter,  ScreenKey::escape,
    ScreenKey::digit1, ScreenKey::digit2, ScreenKey::digit3, ScreenKey::digit4,
    ScreenKey::digit5, ScreenKey::digit6, ScreenKey::digit7, ScreenKey::digit8,
    ScreenKey::digit9, ScreenKey::digit0, ScreenKey::comma,  ScreenKey::backspace};

// The keys the window offers for the set the screen takes. The problem's
// world takes the common ones here: its own (V0's steps, the typed angle)
// are the keyboard's.
std::span<const ScreenKey> offeredKeys(KeySet set);

// The longest label («Во весь экран»), in font cells.
inline constexpr int longestKeyLabel = 13;

struct KeysPlace {
    Box strip;                     // the band the keys sit in, never over the picture
    std::vector<ScreenKey> shown;  // the keys, in their set's order
    std::vector<Box> keys;         // each key's box, in the same order
    int labelScale = 1;            // each font pixel of a label drawn this many times
    bool operator==(const KeysPlace&) const = default;
};

struct WindowLayout {
    int width = 0, height = 0;  // the drawable area laid out
    PictureFit picture;
    bool keysShown = false;
    KeysPlace keys;  // meaningful when keysShown
    bool operator==(const WindowLayout&) const = default;
};

// The side of one key: a tenth of the window's shorter side, at least 48
// pixels, so a finger or a whiteboard pen can hit it.
int keySide(int width, int height);
// How wide the keys' strip beside the picture is at least: the longest label
// and a little room either side.
int keyStripThickness(int width, int height);
// How tall the keys' strip under the picture is at least: four rows of keys.
int keyStripHeightUnder(int width, int height);

// The picture alone, or the picture and the keys of the set: the keys go into
// the space the picture leaves beside or under it when that is wide enough;
// otherwise the picture makes room for them on the side that leaves it
// larger. The strip is as large for every set.
WindowLayout layoutWindow(int width, int height, bool keysShown, ScaleMode mode, KeySet set = KeySet::common);

// Where a plate of this size goes: in the margin beside the picture (left,
// then right, then above, then below) where one is free of the keys and
// wide enough, else over the picture's top right corner; gap pixels from
// the picture's edges.
Box placePlate(const WindowLayout& layout, int width, int height, int gap);

}  // namespace mishen
