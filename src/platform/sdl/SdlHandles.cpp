// SDL's release functions behind the handles' owners.
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

namespace mishen {

void RendererRelease::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void TextureRelease::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SurfaceRelease::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace mishen
