// Choosing the way the window presents, and where the picture goes in it.
#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>
#define NO_SDL_GLEXT
#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/sdl/SdlRendererPresenter.h"
#include "platform/sdl/SdlSurfacePresenter.h"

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

}  // namespace

Placement place(int width, int height) {
    Placement placement;
    SDL_Rect& target = placement.target;
    placement.scale = std::max(0, std::min(width / screenWidth, height / screenHeight));
    if (placement.scale >= 1) {
        target.w = screenWidth * placement.scale;
        target.h = screenHeight * placement.scale;
    } else if (width > 0 && height > 0) {
        const double shrink = std::min(double(width) / screenWidth, double(height) / screenHeight);
        target.w = std::max(1, int(screenWidth * shrink));
        target.h = std::max(1, int(screenHeight * shrink));
    }
    target.x = (width - target.w) / 2;
    target.y = (height - target.h) / 2;
    return placement;
}

// A hardware renderer found on the way is kept for the renderer's way.
std::unique_ptr<SdlPresenter> makePresenter(SDL_Window* window) {
    SDL_Renderer* probe = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (probe) {
        if (!emulatedInSoftware(probe)) return std::make_unique<SdlRendererPresenter>(window, probe);
        SDL_DestroyRenderer(probe);
    }
    // Without the hint SDL would back the surface with a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4) return std::make_unique<SdlRendererPresenter>(window, nullptr);
    return std::make_unique<SdlSurfacePresenter>(window);
}

}  // namespace mishen
