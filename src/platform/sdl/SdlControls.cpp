// Pause and speed on the lesson's clock, full screen through SDL, snapshots
// into the user's pictures, each told in the title.
#include "platform/sdl/SdlControls.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/controls/LessonClock.h"
#include "platform/sdl/SdlTitle.h"
#ifdef MISHEN_SNAPSHOTS
#include "platform/snapshot/Snapshot.h"
#endif

namespace mishen {
namespace {

#ifdef MISHEN_SNAPSHOTS
// The last part of a path: the file's own name.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
#endif

}  // namespace

bool SdlControls::carryOut(ClassroomControl control, const Display* display) {
    if (clock_.apply(control, realNow_())) {
        title_.showStatus(clock_.status());
        return false;
    }
    if (control == ClassroomControl::fullscreen) return toggleFullscreen();
    if (control == ClassroomControl::snapshot && display) takeSnapshot(*display);
    return false;
}

bool SdlControls::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::fprintf(stderr, "mishen: cannot switch full screen: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// The picture as the program has drawn it, shown or still held back.
void SdlControls::takeSnapshot(const Display& display) {
#ifdef MISHEN_SNAPSHOTS
    const SnapshotResult result = saveSnapshot(display, snapshotTag_);
    std::fprintf(stderr, "%s\n", result.message.c_str());
    const std::string note = result.saved ? "Снимок " + fileName(result.path) : "Снимок не сохранён";
#else
    (void)display;
    std::fprintf(stderr, "mishen: this build cannot save snapshots (it was built without libpng)\n");
    const std::string note = "Снимок не сохранён";
#endif
    title_.showNote(note, realNow_());
}

}  // namespace mishen
