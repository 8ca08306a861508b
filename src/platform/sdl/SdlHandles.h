// Owners of the SDL objects the presenters make: each released with SDL's own
// function when its owner goes, on every path, exceptions included.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace mishen {

struct RendererRelease {
    void operator()(SDL_Renderer* renderer) const;
};
struct TextureRelease {
    void operator()(SDL_Texture* texture) const;
};
struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const;
};

using RendererHandle = std::unique_ptr<SDL_Renderer, RendererRelease>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureRelease>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceRelease>;

}  // namespace mishen
