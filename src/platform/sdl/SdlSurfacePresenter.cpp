// The window surface's way: changed rows converted and scaled into the
// surface, and only their bands sent to the window; the keys' strip painted
// when it changes, the state plate over it all.
#include "platform/sdl/SdlSurfacePresenter.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/present/Rgb.h"

namespace mishen {
namespace {

std::uint32_t* pixelRow(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            std::size_t(y) * std::size_t(s->pitch)) +
           x;
}

// The palette in the surface's own pixel format.
std::array<std::uint32_t, 16> surfaceColours(const Palette& palette, const SDL_Surface* s) {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = SDL_MapRGB(s->format, to8Bit(palette[i].r), to8Bit(palette[i].g), to8Bit(palette[i].b));
    return colours;
}

}  // namespace

void SdlSurfacePresenter::drawableSize(int& width, int& height) {
    width = height = 0;
    if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
        width = s->w;
        height = s->h;
    }
}

void SdlSurfacePresenter::blank() {
    if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window_);
    }
}

void SdlSurfacePresenter::show(const Display& display, const WindowScene& scene, bool exposed) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->w != scene.layout.width || s->h != scene.layout.height) {
        // No surface, or a layout for another size: tried again with the next
        // picture or window event.
        surfaceLost_ = true;
        return;
    }
    // A fresh surface (a new size, its pixels moved) or a new layout is painted whole.
    const bool whole = surfaceLost_ || !shown_.valid() || s != surface_ || s->w != surfaceWidth_ ||
                       s->h != surfaceHeight_ || s->pixels != surfacePixels_ || !(scene.layout == layout_) ||
                       // a plate gone or moved leaves what was under it to paint again
                       plateRevision_ != scene.plateRevision;
    if (whole) {
        surface_ = s;
        surfaceWidth_ = s->w;
        surfaceHeight_ = s->h;
        surfacePixels_ = s->pixels;
        changed_.forget();
        const PictureFit& fit = scene.layout.picture;
        if (!(fit == layout_.picture) || !stretch_)
            stretch_.emplace(fit.target.w, fit.target.h, fit.wholeFactor);
        layout_ = scene.layout;
    }
    updated_.clear();
    if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    if (whole || !shown_.holds(display)) {
        drawPicture(display, scene.layout.picture, s);
        shown_.note(display);
    }
    if (scene.layout.keysShown && (whole || keysRevision_ != scene.keysRevision)) drawKeys(scene, s);
    // Over the picture the plate goes again on every refresh of it: small, and never behind the picture.
    if (scene.plate) drawPlate(scene, s);
    plateRevision_ = scene.plateRevision;
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (whole || exposed)
        SDL_UpdateWindowSurface(window_);
    else if (!updated_.empty())
        SDL_UpdateWindowSurfaceRects(window_, updated_.data(), int(updated_.size()));
    surfaceLost_ = false;
}

void SdlSurfacePresenter::drawPicture(const Display& display, const PictureFit& fit, SDL_Surface* s) {
    const Box& target = fit.target;
    if (target.w <= 0 || target.h <= 0) return;
    const std::array<std::uint32_t, 16> colours = surfaceColours(display.palette(), s);
    const std::vector<RowBand>& bands = changed_.update(display);
    if (fit.exact()) {
        const RowConverter converter(colours);
        const int scale = fit.wholeFactor;
        const std::size_t rowBytes = std::size_t(target.w) * sizeof(std::uint32_t);
        for (const RowBand& band : bands) {
            for (int y = band.first; y <= band.last; ++y) {
                const int top = target.y + y * scale;
                std::uint32_t* out = pixelRow(s, target.x, top);
                converter.convert(display.row(y), screenWidth, scale, out);
                for (int copy = 1; copy < scale; ++copy)
                    std::memcpy(pixelRow(s, target.x, top + copy), out, rowBytes);
            }
            updated_.push_back(
                {target.x, target.y + band.first * scale, target.w, (band.last - band.first + 1) * scale});
        }
        return;
    }
    const std::size_t pitch = std::size_t(s->pitch) / sizeof(std::uint32_t);
    for (const RowBand& band : bands) {
        const RowBand rows = stretch_->targetRows(band.first, band.last);
        if (rows.last < rows.first) continue;
        stretch_->draw(display, colours, rows.first, rows.last, pixelRow(s, target.x, target.y + rows.first),
                       pitch);
        updated_.push_back({target.x, target.y + rows.first, target.w, rows.last - rows.first + 1});
    }
}

void SdlSurfacePresenter::drawKeys(const WindowScene& scene, SDL_Surface* s) {
    const Box& strip = scene.layout.keys.strip;
    if (!scene.keys || strip.w <= 0 || strip.h <= 0 || strip.x + strip.w > s->w || strip.y + strip.h > s->h ||
        scene.keys->size() != std::size_t(strip.w) * std::size_t(strip.h))
        return;
    // The keys keep the standard colours whatever the picture does to its palette.
    const RowConverter converter(surfaceColours(defaultPalette(), s));
    for (int y = 0; y < strip.h; ++y)
        converter.convert(scene.keys->data() + std::size_t(y) * std::size_t(strip.w), strip.w, 1,
                          pixelRow(s, strip.x, strip.y + y));
    updated_.push_back({strip.x, strip.y, strip.w, strip.h});
    keysRevision_ = scene.keysRevision;
}

void SdlSurfacePresenter::drawPlate(const WindowScene& scene, SDL_Surface* s) {
    const Box& box = scene.plateBox;
    const std::vector<std::uint8_t>& pixels = scene.plate->pixels;
    if (box.w <= 0 || box.h <= 0 || box.x < 0 || box.y < 0 || box.x + box.w > s->w || box.y + box.h > s->h ||
        pixels.size() != std::size_t(box.w) * std::size_t(box.h))
        return;
    const RowConverter converter(surfaceColours(defaultPalette(), s));
    for (int y = 0; y < box.h; ++y)
        converter.convert(pixels.data() + std::size_t(y) * std::size_t(box.w), box.w, 1,
                          pixelRow(s, box.x, box.y + y));
    updated_.push_back({box.x, box.y, box.w, box.h});
}

}  // namespace mishen
