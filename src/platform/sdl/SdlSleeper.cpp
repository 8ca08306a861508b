// A wait's sleep: poll on the X socket where there is one, SDL_Delay elsewhere.
#include "platform/sdl/SdlSleeper.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#define MISHEN_HAVE_POLL 1
#endif

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlX11.h"

namespace mishen {
namespace {

// How long one sleep lasts when it cannot sleep on the X socket: short enough
// that a key press is taken at once.
constexpr double waitSlice = 0.010;
// The longest sleep on the X socket: a signal that comes just before the
// sleep begins is then noticed this late at most.
constexpr double socketSleepLimit = 0.1;

}  // namespace

SdlSleeper::SdlSleeper(SDL_Window* window) : xSocket_(xConnectionFd(window)) {}

void SdlSleeper::sleep(double seconds) {
#ifdef MISHEN_HAVE_POLL
    if (xSocket_ >= 0) {
        // Every event has been taken from Xlib's queue just before, so the
        // socket turns readable exactly when the server sends something new.
        pollfd socket{xSocket_, POLLIN, 0};
        const int ms = int(std::ceil(std::min(seconds, socketSleepLimit) * 1000.0));
        if (poll(&socket, 1, std::max(1, ms)) > 0 && (socket.revents & (POLLERR | POLLHUP | POLLNVAL)))
            xSocket_ = -1;  // a broken connection would wake every poll at once
        return;
    }
#endif
    SDL_Delay(std::max<Uint32>(1, Uint32(std::lround(std::min(seconds, waitSlice) * 1000.0))));
}

}  // namespace mishen
