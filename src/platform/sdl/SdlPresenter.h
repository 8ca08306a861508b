// How the desktop window puts the picture on the screen, one way or another:
// through SDL's renderer, or straight into the window's surface when that
// renderer would only emulate graphics hardware in software. Each way keeps
// what it needs to know of the window; when to show is the platform's.
#pragma once

#include <SDL_rect.h>

#include <memory>

#include "display/Display.h"

struct SDL_Window;

namespace mishen {

// Where the picture goes in a drawable area of the given size: the largest
// whole scale that fits, centred with black borders; scale 0 when the area is
// smaller than the picture and it is shrunk, keeping its shape.
struct Placement {
    SDL_Rect target{0, 0, screenWidth, screenHeight};
    int scale = 1;
};

Placement place(int width, int height);

class SdlPresenter {
public:
    virtual ~SdlPresenter() = default;

    // Paints the whole window black, before the first picture.
    virtual void blank() = 0;
    // Whether the window holds the display's picture as it is now.
    virtual bool shows(const Display& display) const = 0;
    // Puts the display's picture in the window; exposed when the window must
    // be refreshed whole even where its picture is unchanged.
    virtual void show(const Display& display, bool exposed) = 0;
    // The next picture is another display's: it is converted whole.
    virtual void forget() = 0;
    // The window's size or its screen changed.
    virtual void windowChanged() {}
    // The renderer lost its render targets, or its device and with it the
    // picture's texture.
    virtual void targetsLost() {}
    virtual void deviceLost() {}
};

// The way that suits the window: its surface when the renderer would draw
// with the processor (or there is none) and the surface holds 32-bit pixels,
// the renderer otherwise. Throws SdlError when neither can draw.
std::unique_ptr<SdlPresenter> makePresenter(SDL_Window* window);

}  // namespace mishen
