// The renderer's way: changed rows into the texture, the texture scaled into
// the window, sharply, and the keys' strip beside it.
#include "platform/sdl/SdlRendererPresenter.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/sdl/SdlError.h"

namespace mishen {
namespace {

SDL_Rect rect(const Box& box) { return SDL_Rect{box.x, box.y, box.w, box.h}; }

}  // namespace

SdlRendererPresenter::SdlRendererPresenter(SDL_Window* window, RendererHandle renderer)
    : renderer_(std::move(renderer)) {
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        // SDL's software renderer draws into the window's surface: a native
        // one, not one backed by yet another renderer.
        useNativeSurface();
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) throw SdlError(std::string("cannot draw into the window: ") + SDL_GetError());
    frame_.assign(std::size_t(screenWidth) * screenHeight, 0);
    createTexture();
}

void SdlRendererPresenter::createTexture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     screenWidth, screenHeight));
    if (!texture_) throw SdlError(std::string("cannot create the picture's texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    shown_.forget();
}

void SdlRendererPresenter::targetsLost() {
    shown_.forget();
    enlargedStale_ = true;
}

void SdlRendererPresenter::deviceLost() {
    // The textures went with the device; they are only forgotten, not destroyed.
    (void)enlarged_.release();
    enlargedFactor_ = 0;
    (void)keys_.release();
    keysValid_ = false;
    (void)texture_.release();
    createTexture();
}

void SdlRendererPresenter::drawableSize(int& width, int& height) {
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
}

void SdlRendererPresenter::blank() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

SDL_Texture* SdlRendererPresenter::enlarged(int factor) {
    if (!SDL_RenderTargetSupported(renderer_.get())) return nullptr;
    if (enlargedFactor_ != factor) {
        enlarged_.reset();
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          screenWidth * factor, screenHeight * factor));
        enlargedFactor_ = enlarged_ ? factor : 0;
        if (!enlarged_) return nullptr;
        SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
        enlargedStale_ = true;
    }
    if (enlargedStale_) {
        SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        enlargedStale_ = false;
    }
    return enlarged_.get();
}

void SdlRendererPresenter::showKeys(const WindowScene& scene) {
    const Box& strip = scene.layout.keys.strip;
    if (!scene.keys || strip.w <= 0 || strip.h <= 0 ||
        scene.keys->size() != std::size_t(strip.w) * std::size_t(strip.h))
        return;
    if (!keys_ || keysWidth_ != strip.w || keysHeight_ != strip.h) {
        keys_.reset();
        keys_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      strip.w, strip.h));
        if (!keys_) return;
        keysWidth_ = strip.w;
        keysHeight_ = strip.h;
        keysValid_ = false;
    }
    if (!keysValid_ || keysRevision_ != scene.keysRevision) {
        // The keys keep the standard colours whatever the picture does to its palette.
        std::array<std::uint32_t, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = toArgb(defaultPalette()[i]);
        const RowConverter converter(colours);
        keysFrame_.resize(scene.keys->size());
        for (int y = 0; y < strip.h; ++y)
            converter.convert(scene.keys->data() + std::size_t(y) * std::size_t(strip.w), strip.w, 1,
                              keysFrame_.data() + std::size_t(y) * std::size_t(strip.w));
        SDL_UpdateTexture(keys_.get(), nullptr, keysFrame_.data(), strip.w * int(sizeof(Argb)));
        keysRevision_ = scene.keysRevision;
        keysValid_ = true;
    }
    const SDL_Rect target = rect(strip);
    SDL_RenderCopy(renderer_.get(), keys_.get(), nullptr, &target);
}

// The whole window is drawn again each time, so exposed changes nothing.
void SdlRendererPresenter::show(const Display& display, const WindowScene& scene, bool /*exposed*/) {
    if (!shown_.holds(display)) {
        // A new texture holds nothing yet: all rows.
        if (!shown_.valid()) changed_.forget();
        for (const RowBand& band : changed_.update(display)) {
            toRgbRows(display, band.first, band.last, frame_.data());
            const SDL_Rect rows{0, band.first, screenWidth, band.last - band.first + 1};
            SDL_UpdateTexture(texture_.get(), &rows, frame_.data() + std::size_t(band.first) * screenWidth,
                              screenWidth * int(sizeof(Argb)));
        }
        shown_.note(display);
        enlargedStale_ = true;
    }
    const PictureFit& fit = scene.layout.picture;
    const SDL_Rect target = rect(fit.target);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_Texture* stretched = fit.exact() || fit.wholeFactor < 1 ? nullptr : enlarged(fit.wholeFactor);
    if (stretched) {
        SDL_RenderCopy(renderer_.get(), stretched, nullptr, &target);
    } else {
        // Exact blocks, or (below 1x, or without render targets) linear from the raster.
        SDL_SetTextureScaleMode(texture_.get(), fit.exact() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    }
    if (scene.layout.keysShown) showKeys(scene);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace mishen
