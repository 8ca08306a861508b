// The renderer's way: changed rows into the texture, the texture scaled into
// the window.
#include "platform/sdl/SdlRendererPresenter.h"

#include <SDL.h>

#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace mishen {

SdlRendererPresenter::SdlRendererPresenter(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw SdlError(std::string("cannot draw into the window: ") + SDL_GetError());
    try {
        frame_.assign(std::size_t(screenWidth) * screenHeight, 0);
        createTexture();
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        throw;
    }
}

SdlRendererPresenter::~SdlRendererPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

void SdlRendererPresenter::createTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                 screenHeight);
    if (!texture_) throw SdlError(std::string("cannot create the picture's texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    shown_.forget();
}

void SdlRendererPresenter::blank() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

// The whole window is drawn again each time, so exposed changes nothing.
void SdlRendererPresenter::show(const Display& display, bool /*exposed*/) {
    if (!shown_.holds(display)) {
        // A new texture holds nothing yet: all rows.
        if (!shown_.valid()) changed_.forget();
        for (const RowBand& band : changed_.update(display)) {
            toRgbRows(display, band.first, band.last, frame_.data());
            const SDL_Rect rows{0, band.first, screenWidth, band.last - band.first + 1};
            SDL_UpdateTexture(texture_, &rows, frame_.data() + std::size_t(band.first) * screenWidth,
                              screenWidth * int(sizeof(Argb)));
        }
        shown_.note(display);
    }
    // The drawable area in pixels, not points, on a high-density screen.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect target = place(width, height).target;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace mishen
