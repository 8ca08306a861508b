// How the desktop window puts the picture on the screen, one way or another:
// through SDL's renderer, or straight into the window's surface when that
// renderer would only emulate graphics hardware in software. Each way keeps
// what it needs to know of the window; when to show is the platform's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "display/Display.h"
#include "platform/controls/StatePlate.h"
#include "platform/sdl/WindowLayout.h"

struct SDL_Window;

namespace mishen {

// What the window shows around and over the picture: where everything goes,
// the on-screen keys' strip and the state plate as colour attributes of the
// standard palette.
struct WindowScene {
    WindowLayout layout;
    const std::vector<std::uint8_t>* keys = nullptr;  // the strip, when the keys are shown
    std::uint64_t keysRevision = 0;                   // changes whenever the strip does
    const PlateImage* plate = nullptr;                // the state plate, when there is one
    Box plateBox;                                     // where it goes
    std::uint64_t plateRevision = 0;                  // changes whenever the plate or its place does
};

class SdlPresenter {
public:
    virtual ~SdlPresenter() = default;

    // The window's drawable area in pixels (not points, on a high-density screen).
    virtual void drawableSize(int& width, int& height) = 0;
    // Paints the whole window black, before the first picture.
    virtual void blank() = 0;
    // Whether the window holds the display's picture as it is now.
    virtual bool shows(const Display& display) const = 0;
    // Puts the display's picture and the scene in the window; exposed when the
    // window must be refreshed whole even where nothing changed.
    virtual void show(const Display& display, const WindowScene& scene, bool exposed) = 0;
    // The next picture is another display's: it is converted whole.
    virtual void forget() = 0;
    // The window's size or its screen changed.
    virtual void windowChanged() {}
    // The renderer lost its render targets, or its device and with it the
    // picture's textures.
    virtual void targetsLost() {}
    virtual void deviceLost() {}
};

// How the window is to present, decided before it has a renderer or a
// surface, from what the user asked for and what the display can do.
enum class PresentWay {
    surface,          // the window's own surface, written by the processor
    renderer,         // SDL's renderer, the driver SDL_RENDER_DRIVER names or the first that works
    rendererChecked,  // a hardware renderer, if it turns out not to be emulated in software
};

// Makes the window's surface, when it is first made, the window system's own,
// not one SDL backs with a renderer of its own; SDL_FRAMEBUFFER_ACCELERATION
// set by the user cannot undo it.
void useNativeSurface();

// Decides the way for a window not yet given a renderer or surface, and sets
// the hints that way needs before either exists.
PresentWay choosePresentWay(SDL_Window* window);

// The presenter of that way (the surface's falls back to the renderer's when
// the surface is not 32 bits a pixel). Throws SdlError when none can draw.
std::unique_ptr<SdlPresenter> makePresenter(SDL_Window* window, PresentWay way);

}  // namespace mishen
