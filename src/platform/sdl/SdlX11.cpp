// The X connection's file descriptor, through SDL's window-manager info, and
// the character set for the window's titles.
#include "platform/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(__unix__)
#include <langinfo.h>

#include <clocale>
#include <cstring>
#endif

namespace mishen {

int xConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
        return ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
    return -1;
}

void useUtf8ForWindowTitles() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(__unix__)
    const auto utf8 = [] { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
    if (utf8()) return;
    if (std::setlocale(LC_CTYPE, "") && utf8()) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
#endif
}

}  // namespace mishen
