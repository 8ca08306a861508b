// Presenting through SDL's renderer: the picture in a streaming texture, of
// which only the changed rows are updated, scaled up by the graphics hardware.
#pragma once

#include <vector>

#include "platform/present/ChangedRows.h"
#include "platform/present/Rgb.h"
#include "platform/present/ShownPicture.h"
#include "platform/sdl/SdlPresenter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace mishen {

class SdlRendererPresenter : public SdlPresenter {
public:
    // Takes over the renderer given; without one, opens a hardware renderer
    // or else SDL's software one. Throws SdlError when none can draw.
    SdlRendererPresenter(SDL_Window* window, SDL_Renderer* renderer);
    ~SdlRendererPresenter() override;
    SdlRendererPresenter(const SdlRendererPresenter&) = delete;
    SdlRendererPresenter& operator=(const SdlRendererPresenter&) = delete;

    void blank() override;
    bool shows(const Display& display) const override { return shown_.holds(display); }
    void show(const Display& display, bool exposed) override;
    void forget() override { shown_.forget(); }
    void targetsLost() override { shown_.forget(); }
    void deviceLost() override { createTexture(); }

private:
    void createTexture();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<Argb> frame_;  // the texture's picture as colours
    ChangedRows changed_;      // rows that differ from what the texture holds
    ShownPicture shown_;       // the picture the texture holds
};

}  // namespace mishen
