// Choosing the way the window presents without opening a renderer only to
// throw it away: a renderer costs the graphics driver's libraries, threads
// and start-up time even when it turns out to draw in software.
#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>
#define NO_SDL_GLEXT
#include <SDL_opengl.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/SdlRendererPresenter.h"
#include "platform/sdl/SdlSurfacePresenter.h"
#include "platform/sdl/SdlX11.h"

namespace mishen {
namespace {

// Whether the renderer draws with the processor: SDL's software renderer, or
// OpenGL whose driver rasterises in software.
bool emulatedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0) return true;
    // The OpenGL renderers leave their context current.
    if (SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (!address) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    static_assert(sizeof(GetString) == sizeof address);
    GetString getString = nullptr;
    std::memcpy(&getString, &address, sizeof address);
    const GLubyte* name = getString(GL_RENDERER);
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"})
        if (lower.find(software) != std::string::npos) return true;
    return false;
}

// Whether SDL has a renderer of that name; SDL would take the first that
// works in place of one it lacks.
bool knownRenderer(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcasecmp(info.name, name) == 0)
            return true;
    }
    return false;
}

std::unique_ptr<SdlPresenter> surfaceOrRenderer(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4)
        return std::make_unique<SdlRendererPresenter>(window, RendererHandle{});
    return std::make_unique<SdlSurfacePresenter>(window);
}

}  // namespace

void useNativeSurface() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
}

PresentWay choosePresentWay(SDL_Window* window) {
    // SDL_RENDER_DRIVER (the hint, or the variable of that name) chooses the
    // renderer; "software" means the processor, best done in the surface.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) {
        useNativeSurface();
        return PresentWay::surface;
    }
    if (driver && knownRenderer(driver)) return PresentWay::renderer;
    // An X server that offers no direct rendering leaves OpenGL to the
    // processor (Xvfb, most remote desktops): no need to load it to know.
    if (const std::optional<bool> direct = xDirectRendering(window); direct && !*direct) {
        useNativeSurface();
        return PresentWay::surface;
    }
    return PresentWay::rendererChecked;
}

std::unique_ptr<SdlPresenter> makePresenter(SDL_Window* window, PresentWay way) {
    switch (way) {
        case PresentWay::surface: return surfaceOrRenderer(window);
        case PresentWay::renderer: return std::make_unique<SdlRendererPresenter>(window, RendererHandle{});
        case PresentWay::rendererChecked: break;
    }
    // A display that may have graphics hardware: the hardware renderer is
    // kept unless its driver turns out to draw in software after all.
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer && !emulatedInSoftware(renderer.get()))
        return std::make_unique<SdlRendererPresenter>(window, std::move(renderer));
    renderer.reset();
    useNativeSurface();
    return surfaceOrRenderer(window);
}

}  // namespace mishen
