// The classroom controls as the desktop window carries them out, before a key
// could reach the core: pause and slow motion on the lesson's clock, full
// screen, and snapshots of the picture; the title tells what came of them.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/controls/ClassroomControl.h"

struct SDL_Window;

namespace mishen {

class Display;
class LessonClock;
class SdlTitle;

class SdlControls {
public:
    // realNow tells the window's real time, the clock's and the title's.
    SdlControls(SDL_Window* window, LessonClock& clock, SdlTitle& title, std::function<double()> realNow)
        : window_(window), clock_(clock), title_(title), realNow_(std::move(realNow)) {}

    // Carries out the control; a snapshot is of the display last presented
    // (there is none before the first picture). Returns whether the window
    // went to or from full screen: its picture is then laid out anew.
    bool carryOut(ClassroomControl control, const Display* display);
    // The problem's tag that snapshot names carry ("v7"; empty for the lesson's own data).
    void setSnapshotTag(const std::string& tag) { snapshotTag_ = tag; }

private:
    bool toggleFullscreen();
    void takeSnapshot(const Display& display);

    SDL_Window* window_;
    LessonClock& clock_;
    SdlTitle& title_;
    std::function<double()> realNow_;
    std::string snapshotTag_;
};

}  // namespace mishen
