// The renderer's way: changed rows into the texture, the texture scaled into
// the window, sharply, the keys' strip beside it and the state plate.
#include "platform/sdl/SdlRendererPresenter.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/sdl/SdlError.h"

namespace mishen {
namespace {

SDL_Rect rect(const Box& box) { return SDL_Rect{box.x, box.y, box.w, box.h}; }

}  // namespace

// A renderer passed in is kept as it is; an empty handle leaves the choice to the constructor,
// which tries hardware before software. Either way the picture's texture exists once construction
// succeeds, so the other methods use renderer_ and texture_ without checking them.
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
    // Sized once for the whole raster, so that show can convert any band of rows in place without
    // resizing.
    frame_.assign(std::size_t(screenWidth) * screenHeight, 0);
    createTexture();
}

// Runs at construction and again after a lost device. Forgetting shown_ at the end matters: the
// new texture's contents are undefined, and show would otherwise take an unchanged picture as
// already uploaded.
void SdlRendererPresenter::createTexture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     screenWidth, screenHeight));
    if (!texture_) throw SdlError(std::string("cannot create the picture's texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    shown_.forget();
}

// The enlarged texture object is kept, but its contents are gone: the stale flag makes enlarged()
// draw it again, and forgetting shown_ has the next show upload every row first.
void SdlRendererPresenter::targetsLost() {
    shown_.forget();
    enlargedStale_ = true;
}

void SdlRendererPresenter::deviceLost() {
    // The textures went with the device; they are only forgotten, not destroyed.
    (void)enlarged_.release();
    // Zero matches no factor that show asks for (those start at 1), so the next call of enlarged()
    // makes a new texture.
    enlargedFactor_ = 0;
    for (Overlay* overlay : {&keys_, &plate_}) {
        (void)overlay->texture.release();
        overlay->valid = false;
    }
    (void)texture_.release();
    // Comes after the old handle was released, because the reset inside would otherwise destroy a
    // texture that went with the device. Throws SdlError when the new texture cannot be made.
    createTexture();
}

void SdlRendererPresenter::drawableSize(int& width, int& height) {
    // Zeroed first, so a failed query reports an empty area and not whatever the caller had there.
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
}

void SdlRendererPresenter::blank() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

// Returns a texture owned by this object, valid until the factor changes or the device is lost. On
// nullptr the caller scales straight from the raster.
SDL_Texture* SdlRendererPresenter::enlarged(int factor) {
    if (!SDL_RenderTargetSupported(renderer_.get())) return nullptr;
    if (enlargedFactor_ != factor) {
        enlarged_.reset();
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          screenWidth * factor, screenHeight * factor));
        // A failure is recorded as factor 0, so the next picture that needs the enlargement tries
        // again.
        enlargedFactor_ = enlarged_ ? factor : 0;
        if (!enlarged_) return nullptr;
        // Linear applies when this texture is stretched into the window. With a whole factor of 2
        // and a place 2.5 times the raster, the remaining stretch is only 1.25, which keeps the
        // blending to the block edges.
        SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
        enlargedStale_ = true;
    }
    if (enlargedStale_) {
        SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
        // Set each time because show may have left the picture's texture on linear, which would
        // blur the blocks here.
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        // Back to the window, or the rest of show would draw into the enlarged texture.
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        enlargedStale_ = false;
    }
    return enlarged_.get();
}

void SdlRendererPresenter::showOverlay(Overlay& overlay, const std::vector<std::uint8_t>* pixels,
                                       const Box& box, std::uint64_t revision) {
    // The size must match exactly, since the conversion below reads box.h rows of box.w
    // attributes; a mismatch leaves the overlay out of this picture.
    if (!pixels || box.w <= 0 || box.h <= 0 || pixels->size() != std::size_t(box.w) * std::size_t(box.h))
        return;
    if (!overlay.texture || overlay.width != box.w || overlay.height != box.h) {
        overlay.texture.reset();
        overlay.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, box.w, box.h));
        // Without a texture the picture is still shown, just without this overlay, and the next
        // show tries again.
        if (!overlay.texture) return;
        overlay.width = box.w;
        overlay.height = box.h;
        overlay.valid = false;
    }
    // The revision alone is not enough: a new texture may meet the same revision as the old one,
    // and both counts start at 0. Hence the separate valid flag.
    if (!overlay.valid || overlay.revision != revision) {
        // The keys and the plate keep the standard colours whatever the picture does to its palette.
        std::array<std::uint32_t, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = toArgb(defaultPalette()[i]);
        const RowConverter converter(colours);
        overlay.frame.resize(pixels->size());
        for (int y = 0; y < box.h; ++y)
            converter.convert(pixels->data() + std::size_t(y) * std::size_t(box.w), box.w, 1,
                              overlay.frame.data() + std::size_t(y) * std::size_t(box.w));
        SDL_UpdateTexture(overlay.texture.get(), nullptr, overlay.frame.data(), box.w * int(sizeof(Argb)));
        overlay.revision = revision;
        overlay.valid = true;
    }
    const SDL_Rect target = rect(box);
    SDL_RenderCopy(renderer_.get(), overlay.texture.get(), nullptr, &target);
}

// The whole window is drawn again each time, so exposed changes nothing.
void SdlRendererPresenter::show(const Display& display, const WindowScene& scene, bool /*exposed*/) {
    if (!shown_.holds(display)) {
        // A new texture holds nothing yet: all rows.
        if (!shown_.valid()) changed_.forget();
        // Bands include both ends: first 10 and last 12 give a rectangle 3 rows high. The source
        // pointer skips first whole rows because frame_ has the raster's layout.
        for (const RowBand& band : changed_.update(display)) {
            toRgbRows(display, band.first, band.last, frame_.data());
            const SDL_Rect rows{0, band.first, screenWidth, band.last - band.first + 1};
            SDL_UpdateTexture(texture_.get(), &rows, frame_.data() + std::size_t(band.first) * screenWidth,
                              screenWidth * int(sizeof(Argb)));
        }
        shown_.note(display);
        // Marked even when this picture is drawn without the enlargement, so that a later layout
        // using it does not show an old picture.
        enlargedStale_ = true;
    }
    const PictureFit& fit = scene.layout.picture;
    const SDL_Rect target = rect(fit.target);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    // Skipped when blocks fit exactly or the picture is below 1x; nullptr then leads to the direct
    // copy, as does a failed enlargement.
    SDL_Texture* stretched = fit.exact() || fit.wholeFactor < 1 ? nullptr : enlarged(fit.wholeFactor);
    if (stretched) {
        SDL_RenderCopy(renderer_.get(), stretched, nullptr, &target);
    } else {
        // Exact blocks, or (below 1x, or without render targets) linear from the raster.
        SDL_SetTextureScaleMode(texture_.get(), fit.exact() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    }
    // Drawing order decides what covers what: the picture, then the keys, then the plate on top.
    if (scene.layout.keysShown) showOverlay(keys_, scene.keys, scene.layout.keys.strip, scene.keysRevision);
    if (scene.plate) showOverlay(plate_, &scene.plate->pixels, scene.plateBox, scene.plateRevision);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace mishen
