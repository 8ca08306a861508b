// The picture's place in the window and the keys' place beside or under it.
#include "platform/sdl/WindowLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "display/Display.h"

namespace mishen {
namespace {

constexpr int minimumKeySide = 48;
// A key's side per font pixel of its label: 48-pixel keys carry 8 x 16 letters.
constexpr int keySidePerLabelScale = 48;

struct Strip {
    Box box;
    bool column = true;  // keys top to bottom (beside the picture), else in rows left to right
};

int labelScaleFor(int side) { return std::max(1, side / keySidePerLabelScale); }
int longestLabelWidth(int side) { return longestKeyLabel * 8 * labelScaleFor(side); }
constexpr int rowsUnder = 4;  // the keys' rows under the picture

// The keys spread over the strip's middle: beside the picture one column
// (two, side by side, for a set longer than the common one), each key as wide
// as the longest label and a quarter side (or half that), its height the
// side, reduced when the strip is too short for all; under it four rows, each
// key the side high and as wide as the longest label allows.
KeysPlace placeKeys(const Strip& strip, int side, std::span<const ScreenKey> keys) {
    KeysPlace place;
    place.strip = strip.box;
    place.shown.assign(keys.begin(), keys.end());
    const int count = int(keys.size());
    const int columns = (count + int(screenKeys.size()) - 1) / int(screenKeys.size());
    const int lanes = strip.column ? columns : rowsUnder;
    const int perLane = (count + lanes - 1) / lanes;
    const int length = strip.column ? strip.box.h : strip.box.w;
    const int across = strip.column ? strip.box.w : strip.box.h;
    const int gap = side / 4;
    const int labelRoom = longestLabelWidth(side) + gap;
    int along = 0, wide = 0, gapAlong = gap;
    if (strip.column) {
        // perLane sides and a quarter side between each two.
        along = std::max(1, std::min(side, length * 4 / (perLane * 5 - 1)));
        gapAlong = along / 4;
        wide = std::max(1, (std::min(across - 2 * gap, labelRoom) - (lanes - 1) * gap) / lanes);
    } else {
        // Half gaps along the rows: a portrait window's width holds four of the longest label.
        gapAlong = gap / 2;
        along = std::max(1, std::min(labelRoom, (length - (perLane + 1) * gapAlong) / perLane));
        wide = std::max(1, std::min(side, (across - (lanes + 1) * gap) / lanes));
    }
    const int run = perLane * along + (perLane - 1) * gapAlong;
    const int along0 = (length - run) / 2;
    const int acrossRun = lanes * wide + (lanes - 1) * gap;
    const int across0 = (across - acrossRun) / 2;
    for (int i = 0; i < count; ++i) {
        // Row by row: under the picture a row is a lane, beside it a row holds one key of each lane.
        const int position = strip.column ? i / lanes : i % perLane;
        const int laneOf = strip.column ? i % lanes : i / perLane;
        const int at = along0 + position * (along + gapAlong);
        const int lane = across0 + laneOf * (wide + gap);
        place.keys.push_back(strip.column ? Box{strip.box.x + lane, strip.box.y + at, wide, along}
                                          : Box{strip.box.x + at, strip.box.y + lane, along, wide});
    }
    place.labelScale = labelScaleFor(side);
    return place;
}

}  // namespace

bool PictureFit::exact() const {
    return wholeFactor >= 1 && target.w == screenWidth * wholeFactor &&
           target.h == screenHeight * wholeFactor;
}

PictureFit fitPicture(int width, int height, ScaleMode mode) {
    PictureFit fit;
    if (width <= 0 || height <= 0) {
        fit.wholeFactor = 0;
        fit.target = Box{0, 0, 0, 0};
        return fit;
    }
    const int whole = std::min(width / screenWidth, height / screenHeight);
    int w = 0, h = 0;
    if (mode == ScaleMode::integer && whole >= 1) {
        w = screenWidth * whole;
        h = screenHeight * whole;
    } else if (std::int64_t(width) * screenHeight >= std::int64_t(height) * screenWidth) {
        // Wider than 4:3: the full height.
        h = height;
        w = int(std::int64_t(height) * screenWidth / screenHeight);
    } else {
        w = width;
        h = int(std::int64_t(width) * screenHeight / screenWidth);
    }
    fit.target = Box{(width - w) / 2, (height - h) / 2, w, h};
    fit.wholeFactor = std::min(w / screenWidth, h / screenHeight);
    return fit;
}

int keySide(int width, int height) { return std::max(minimumKeySide, std::min(width, height) / 10); }

int keyStripThickness(int width, int height) {
    const int side = keySide(width, height);
    return longestLabelWidth(side) + 3 * (side / 4);
}

int keyStripHeightUnder(int width, int height) {
    const int side = keySide(width, height);
    return rowsUnder * side + (rowsUnder + 1) * (side / 4);
}

std::span<const ScreenKey> offeredKeys(KeySet set) {
    if (set == KeySet::problemData) return dataScreenKeys;
    return screenKeys;
}

WindowLayout layoutWindow(int width, int height, bool keysShown, ScaleMode mode, KeySet set) {
    WindowLayout layout;
    layout.width = width;
    layout.height = height;
    layout.picture = fitPicture(width, height, mode);
    layout.keysShown = keysShown;
    if (!keysShown) return layout;

    const int side = keySide(width, height);
    const int thickness = keyStripThickness(width, height);
    const int heightUnder = keyStripHeightUnder(width, height);
    const Box& alone = layout.picture.target;
    const int right = alone.x + alone.w;
    const int bottom = alone.y + alone.h;
    Strip strip;
    if (width - right >= thickness) {
        strip = {Box{right, 0, width - right, height}, true};
    } else if (height - bottom >= heightUnder) {
        strip = {Box{0, bottom, width, height - bottom}, false};
    } else {
        // No room to spare: the picture gives up a strip on the right or at
        // the bottom, whichever leaves it the larger.
        const PictureFit beside = fitPicture(std::max(0, width - thickness), height, mode);
        const PictureFit under = fitPicture(width, std::max(0, height - heightUnder), mode);
        const auto area = [](const PictureFit& fit) { return std::int64_t(fit.target.w) * fit.target.h; };
        if (area(beside) >= area(under)) {
            layout.picture = beside;
            const int stripX = std::max(0, width - thickness);
            strip = {Box{stripX, 0, width - stripX, height}, true};
        } else {
            layout.picture = under;
            const int stripY = std::max(0, height - heightUnder);
            strip = {Box{0, stripY, width, height - stripY}, false};
        }
    }
    layout.keys = placeKeys(strip, side, offeredKeys(set));
    return layout;
}

Box placePlate(const WindowLayout& layout, int width, int height, int gap) {
    const Box& picture = layout.picture.target;
    const auto free = [&](const Box& box) {
        const bool inside =
            box.x >= 0 && box.y >= 0 && box.x + box.w <= layout.width && box.y + box.h <= layout.height;
        const Box& keys = layout.keys.strip;
        const bool overKeys = layout.keysShown && box.x < keys.x + keys.w && keys.x < box.x + box.w &&
                              box.y < keys.y + keys.h && keys.y < box.y + box.h;
        return inside && !overKeys;
    };
    const int right = picture.x + picture.w, bottom = picture.y + picture.h;
    const Box margins[] = {
        {(picture.x - width) / 2, picture.y + gap, width, height},
        {right + (layout.width - right - width) / 2, picture.y + gap, width, height},
        {picture.x + gap, (picture.y - height) / 2, width, height},
        {picture.x + gap, bottom + (layout.height - bottom - height) / 2, width, height},
    };
    const int marginRoom[] = {picture.x, layout.width - right, picture.y, layout.height - bottom};
    for (std::size_t i = 0; i < std::size(margins); ++i)
        if (marginRoom[i] >= (i < 2 ? width : height) + 2 * gap && free(margins[i])) return margins[i];
    return {right - gap - width, picture.y + gap, width, height};
}

}  // namespace mishen
