// Presenting straight into the window's surface, for a renderer that would
// only emulate the graphics hardware in software (Mesa's llvmpipe on a machine
// without a GPU, SDL's own software renderer): every refresh through it would
// scale and blend the whole window on the processor. Here only the rows that
// changed since the last refresh are converted, scaled and sent to the window:
// by whole factors with row copies when they fill the picture's place, else
// through the sharp stretch.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/present/ChangedRows.h"
#include "platform/present/SharpStretch.h"
#include "platform/present/ShownPicture.h"
#include "platform/sdl/SdlPresenter.h"

struct SDL_Surface;

namespace mishen {

class SdlSurfacePresenter : public SdlPresenter {
public:
    explicit SdlSurfacePresenter(SDL_Window* window) : window_(window) {}

    void drawableSize(int& width, int& height) override;
    void blank() override;
    bool shows(const Display& display) const override { return shown_.holds(display); }
    void show(const Display& display, const WindowScene& scene, bool exposed) override;
    void forget() override { shown_.forget(); }
    // A new size gives the window a new surface, blank.
    void windowChanged() override { surfaceLost_ = true; }

private:
    void drawPicture(const Display& display, const PictureFit& fit, SDL_Surface* s);
    void drawKeys(const WindowScene& scene, SDL_Surface* s);
    void drawPlate(const WindowScene& scene, SDL_Surface* s);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window surface last painted
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    void* surfacePixels_ = nullptr;
    bool surfaceLost_ = true;              // the surface must be fetched and painted afresh
    WindowLayout layout_;                  // the layout the surface was painted with
    std::uint64_t keysRevision_ = 0;       // the keys' strip the surface shows
    std::uint64_t plateRevision_ = 0;      // the state plate the surface shows
    std::vector<SDL_Rect> updated_;        // the window rectangles one refresh sends
    ChangedRows changed_;                  // rows that differ from what the window shows
    ShownPicture shown_;                   // the picture the surface holds
    std::optional<SharpStretch> stretch_;  // for a place the whole factor does not fill
};

}  // namespace mishen
