// How the desktop window's waits sleep between two rounds of its events,
// without SDL_WaitEvent*: on X11, SDL's wake-up for a waiting thread is a
// client message sent to the window over a second connection, and when the
// program quits right after a key that message can reach the server after the
// window is gone; the BadWindow error then surfaces when SDL closes that
// connection and Xlib ends the process with status 1. Events are therefore
// only ever polled (SDL_PollEvent), which never arms that wake-up, and in
// between a wait sleeps here: on the X connection's socket (poll) or,
// elsewhere, with SDL_Delay in short slices.
#pragma once

struct SDL_Window;

namespace mishen {

class SdlSleeper {
public:
    // Sleeps in slices only.
    SdlSleeper() = default;
    // Sleeps on the window's X connection, when it has one.
    explicit SdlSleeper(SDL_Window* window);

    // Sleeps for at most this long: less when the X server sends something,
    // and never longer than a slice, or on the socket a tenth of a second.
    void sleep(double seconds);

private:
    int xSocket_ = -1;  // the X connection, when there is one
};

}  // namespace mishen
