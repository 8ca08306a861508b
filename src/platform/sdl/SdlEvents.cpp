// Events through the classroom's rules, and the requests carried out.
#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "display/Printable.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlScreenKeys.h"
#include "platform/sdl/SdlTitle.h"
#include "platform/sdl/SdlView.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlX11.h"
#include "system/Classroom.h"
#ifdef MISHEN_SNAPSHOTS
#include "platform/snapshot/Snapshot.h"
#include "texts/Texts.h"
#endif

namespace mishen {
namespace {

// A press of the pointer that is no key of the keyboard: a finger, or a
// mouse button that SDL did not make up from a touch.
bool pointerPress(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN ||
           (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID);
}

#ifdef MISHEN_SNAPSHOTS
// The last part of a path: the file's own name.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
#endif

}  // namespace

bool SdlEvents::take(Classroom& classroom, KeyQueue& keys, double realNow) {
    title_.expire(realNow);
    bool open = true;
    ClassroomRequests requests;
    SDL_Event event;
    // After a step the events still queued wait for the next frame, once the
    // lesson has run the step's pass: each step runs one.
    while (!requests.stepped && SDL_PollEvent(&event)) {
        // The help stays until any key or a touch, which only closes it.
        if (pointerPress(event) && classroom.touch(requests)) continue;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keysym& key = event.key.keysym;
            classroom.press({keyPressCharacters(key), keyPressControl(key), true, event.key.repeat != 0},
                            realNow, keys, requests);
            continue;
        }
        screenKeys_.handle(event, realNow, pressed_);
        open = window(event) && open;
    }
    if (watchedWindowLost()) open = false;
    screenKeys_.repeat(realNow, pressed_);
    for (const ScreenKey key : pressed_) {
        // A key of the lesson acts as a key press; a classroom control as a
        // button, which types nothing where it is no control (the step while
        // the lesson runs).
        if (const std::optional<ClassroomControl> control = keyControl(key))
            classroom.press({{}, control, false, false}, realNow, keys, requests);
        else
            classroom.press({keyCode(key), std::nullopt, true, false}, realNow, keys, requests);
    }
    pressed_.clear();
    carryOut(requests, classroom, realNow);
    screenKeys_.showPaused(classroom.paused());
    return open;
}

bool SdlEvents::window(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return false;
        // Destroyed by another client: closed, as far as the lesson goes.
        case SDL_SYSWMEVENT: return !(event.syswm.msg && destroysWatchedWindow(*event.syswm.msg));
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    view_.readRefreshRate();
                    view_.windowChanged();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: view_.redraw(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: view_.windowChanged(); break;
                default: break;
            }
            return true;
        case SDL_RENDER_TARGETS_RESET: view_.targetsLost(); return true;
        case SDL_RENDER_DEVICE_RESET: view_.deviceLost(); return true;
        default: return true;
    }
}

void SdlEvents::carryOut(const ClassroomRequests& requests, const Classroom& classroom, double realNow) {
    if (requests.clockChanged) title_.showStatus(classroom.clock().status());
    if (requests.helpChanged) view_.sceneChanged();
    if (requests.fullscreen) toggleFullscreen();
    if (requests.snapshot) takeSnapshot(realNow);
}

void SdlEvents::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!setFullScreen(window_, !full)) {
        std::fprintf(stderr, "mishen: cannot switch full screen: %s\n",
                     printableText(SDL_GetError()).c_str());
        return;
    }
    view_.windowChanged();
}

// The picture as the program has drawn it, shown or still held back; there
// is none before the first.
void SdlEvents::takeSnapshot(double realNow) {
    const Display* display = view_.display();
    if (!display) return;
#ifdef MISHEN_SNAPSHOTS
    const SnapshotResult result = saveSnapshot(*display, snapshotTag_, picturesFolder_);
    std::fprintf(stderr, "%s\n", result.message.c_str());
    const std::string note = result.saved
                                 ? plainText(Message::snapshotSaved, {{"file", fileName(result.path)}})
                                 : std::string(plainText(Message::snapshotNotSaved));
#else
    std::fprintf(stderr, "mishen: this build cannot save snapshots (it was built without libpng)\n");
    const std::string note(plainText(Message::snapshotNotSaved));
#endif
    title_.showNote(note, realNow);
}

}  // namespace mishen
