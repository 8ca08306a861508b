// Where the picture and the on-screen keys go in the window's drawable area:
// plain arithmetic on sizes in pixels, kept apart from SDL so that it can be
// checked for any window size.
#pragma once

#include <array>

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

// The on-screen keys, in the order they are laid out (top to bottom beside
// the picture; left to right, row by row, under it): the lesson's keys, then
// the classroom controls.
enum class ScreenKey {
    up,
    down,
    enter,
    escape,
    scale,
    problem,
    pause,
    step,
    slower,
    faster,
    fullscreen,
    snapshot,
    help,
};
inline constexpr std::array<ScreenKey, 13> screenKeys{
    ScreenKey::up,         ScreenKey::down,     ScreenKey::enter, ScreenKey::escape, ScreenKey::scale,
    ScreenKey::problem,    ScreenKey::pause,    ScreenKey::step,  ScreenKey::slower, ScreenKey::faster,
    ScreenKey::fullscreen, ScreenKey::snapshot, ScreenKey::help};

// The longest label («Во весь экран»), in font cells.
inline constexpr int longestKeyLabel = 13;

struct KeysPlace {
    Box strip;                                // the band the keys sit in, never over the picture
    std::array<Box, screenKeys.size()> keys;  // each key's box, in screenKeys order
    int labelScale = 1;                       // each font pixel of a label drawn this many times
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

// The picture alone, or the picture and the keys: the keys go into the space
// the picture leaves beside or under it when that is wide enough; otherwise
// the picture makes room for them on the side that leaves it larger.
WindowLayout layoutWindow(int width, int height, bool keysShown, ScaleMode mode);

// Where a plate of this size goes: in the margin beside the picture (left,
// then right, then above, then below) where one is free of the keys and
// wide enough, else over the picture's top right corner; gap pixels from
// the picture's edges.
Box placePlate(const WindowLayout& layout, int width, int height, int gap);

}  // namespace mishen
