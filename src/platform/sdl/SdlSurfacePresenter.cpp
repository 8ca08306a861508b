// The window surface's way: changed rows converted and scaled by whole
// numbers into the surface, and only their bands sent to the window.
#include "platform/sdl/SdlSurfacePresenter.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/present/Rgb.h"

namespace mishen {

void SdlSurfacePresenter::blank() {
    if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window_);
    }
}

void SdlSurfacePresenter::show(const Display& display, bool exposed) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) {
        surfaceLost_ = true;  // tried again with the next picture or window event
        return;
    }
    // A fresh surface (a new size, or its pixels moved) is painted whole.
    const bool whole = surfaceLost_ || !shown_.valid() || s != surface_ || s->w != surfaceWidth_ ||
                       s->h != surfaceHeight_ || s->pixels != surfacePixels_;
    if (whole) {
        surface_ = s;
        surfaceWidth_ = s->w;
        surfaceHeight_ = s->h;
        surfacePixels_ = s->pixels;
        changed_.forget();
    }
    const bool newPicture = whole || !shown_.holds(display);
    updated_.clear();
    if (newPicture && s->w > 0 && s->h > 0) {
        const Placement placement = place(s->w, s->h);
        const SDL_Rect& target = placement.target;
        // The palette in the surface's own pixel format.
        std::array<std::uint32_t, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Rgb6& entry = display.palette()[i];
            colours[i] = SDL_MapRGB(s->format, to8Bit(entry.r), to8Bit(entry.g), to8Bit(entry.b));
        }
        const RowConverter converter(colours);
        const std::vector<RowBand>& bands = changed_.update(display);
        if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        auto* base = static_cast<std::uint8_t*>(s->pixels);
        auto rowAt = [&](int y) {
            return reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * std::size_t(s->pitch)) + target.x;
        };
        if (placement.scale >= 1) {
            const int scale = placement.scale;
            const std::size_t rowBytes = std::size_t(target.w) * sizeof(std::uint32_t);
            for (const RowBand& band : bands) {
                for (int y = band.first; y <= band.last; ++y) {
                    const int top = target.y + y * scale;
                    std::uint32_t* out = rowAt(top);
                    converter.convert(display.row(y), screenWidth, scale, out);
                    for (int copy = 1; copy < scale; ++copy) std::memcpy(rowAt(top + copy), out, rowBytes);
                }
                updated_.push_back({target.x, target.y + band.first * scale, target.w,
                                    (band.last - band.first + 1) * scale});
            }
        } else if (!bands.empty()) {
            // Shrunk (a full screen smaller than the picture): all of it, each
            // window pixel from the picture pixel under its centre.
            std::vector<std::uint8_t> line(std::size_t(target.w));
            for (int y = 0; y < target.h; ++y) {
                const auto sourceY = (2 * std::int64_t(y) + 1) * screenHeight / (2 * target.h);
                const std::uint8_t* in = display.row(int(sourceY));
                for (int x = 0; x < target.w; ++x)
                    line[std::size_t(x)] = in[(2 * std::int64_t(x) + 1) * screenWidth / (2 * target.w)];
                converter.convert(line.data(), target.w, 1, rowAt(target.y + y));
            }
            updated_.push_back(target);
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        shown_.note(display);
    }
    if (whole || exposed)
        SDL_UpdateWindowSurface(window_);
    else if (!updated_.empty())
        SDL_UpdateWindowSurfaceRects(window_, updated_.data(), int(updated_.size()));
    surfaceLost_ = false;
}

}  // namespace mishen
