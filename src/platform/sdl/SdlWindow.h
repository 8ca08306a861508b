// The desktop window and SDL's video beneath it, owned together: SDL's video
// is started before the window is opened and quit once, after the window is
// gone, however the program ends (an exception in start-up included).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/sdl/WindowIcon.h"

struct SDL_Window;

namespace mishen {

// "NAME not found (the loader's reason)" for the first of the shared
// libraries that cannot be opened; empty when every one can.
std::string missingLibrary(std::initializer_list<const char*> names);

class SdlWindow {
public:
    // Starts SDL's video and opens the window, hidden (how it presents is not
    // known yet), at the largest whole scale of the picture that leaves room
    // on the desktop, so that its first picture is exact; or full screen
    // (setFullScreen's, so also where no window manager runs).
    // Throws SdlError naming the display it tried when it reaches none, or
    // the X library SDL could not open for it.
    SdlWindow(const char* title, bool fullscreen);

    SDL_Window* get() const { return window_.get(); }

private:
    // SDL's video, quit when it goes; not at all when the window could not be
    // destroyed (SDL would try again to destroy it, and wait forever).
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        bool quitAtEnd = true;
    };
    struct Close {
        Video* video;
        void operator()(SDL_Window* window) const;
    };

    Video video_;  // first made, last gone
    std::unique_ptr<SDL_Window, Close> window_;
};

// Turns the window's desktop full screen on or off: as SDL does it where a
// window manager carries it out (or the window is not on X11); on an X server
// that none manages (a kiosk's), the program itself makes the window cover
// its display, and on the way back puts it where it was, as large as it was.
// False, with SDL's error, when SDL refuses.
bool setFullScreen(SDL_Window* window, bool on);

// Gives the window the icon (ignored when its pixels do not make a square of its size).
void setWindowIcon(SDL_Window* window, const WindowIcon& icon);

}  // namespace mishen
