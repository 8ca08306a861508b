// Presenting through SDL's renderer: the picture in a streaming texture, of
// which only the changed rows are updated, scaled by the graphics hardware.
// A whole factor that fills the picture's place is drawn straight, pixel
// blocks with no blending; otherwise the picture is first drawn at its whole
// factor into a texture of that size, and that texture stretched linearly
// into the place, so only block edges blend. Below 1x the picture is scaled
// linearly straight from its texture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/ChangedRows.h"
#include "platform/present/Rgb.h"
#include "platform/present/ShownPicture.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPresenter.h"

namespace mishen {

class SdlRendererPresenter : public SdlPresenter {
public:
    // Takes over the renderer given; without one, opens a hardware renderer
    // or else SDL's software one. Throws SdlError when none can draw.
    SdlRendererPresenter(SDL_Window* window, RendererHandle renderer);

    void drawableSize(int& width, int& height) override;
    void blank() override;
    bool shows(const Display& display) const override { return shown_.holds(display); }
    void show(const Display& display, const WindowScene& scene, bool exposed) override;
    void forget() override { shown_.forget(); }
    void targetsLost() override;
    void deviceLost() override;

private:
    void createTexture();
    // The picture at its whole factor (nullptr without render targets), made
    // again when the factor changes, drawn again when the picture does.
    SDL_Texture* enlarged(int factor);
    // A texture of colour attributes in the standard palette (the keys'
    // strip, the state plate), uploaded again when its revision changes.
    struct Overlay {
        TextureHandle texture;
        int width = 0, height = 0;
        std::uint64_t revision = 0;
        bool valid = false;
        std::vector<Argb> frame;
    };
    void showOverlay(Overlay& overlay, const std::vector<std::uint8_t>* pixels, const Box& box,
                     std::uint64_t revision);

    // Declared first, so that the textures are destroyed before their renderer.
    RendererHandle renderer_;
    TextureHandle texture_;
    std::vector<Argb> frame_;  // the texture's picture as colours
    ChangedRows changed_;      // rows that differ from what the texture holds
    ShownPicture shown_;       // the picture the texture holds

    TextureHandle enlarged_;
    int enlargedFactor_ = 0;
    bool enlargedStale_ = true;  // it does not hold the texture's picture

    Overlay keys_;
    Overlay plate_;
};

}  // namespace mishen
