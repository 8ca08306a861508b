// The desktop window's events in the classroom's terms: key presses and the
// on-screen keys become presses for the classroom's rules, which queue the
// lesson's keys; what the rules hand back (full screen, a snapshot, the help,
// the clock's new state) and the window's own events (resized, exposed,
// closed, destroyed by another client) are carried out here.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/OnScreenKeys.h"

struct SDL_Window;
union SDL_Event;

namespace mishen {

class Classroom;
class KeyQueue;
class SdlScreenKeys;
class SdlTitle;
class SdlView;
struct ClassroomRequests;

class SdlEvents {
public:
    SdlEvents(SDL_Window* window, SdlScreenKeys& keys, SdlView& view, SdlTitle& title)
        : window_(window), screenKeys_(keys), view_(view), title_(title) {}

    // Takes the events that have come, stopping after a step (whose pass the
    // lesson runs first). False once the window is closed or gone.
    bool take(Classroom& classroom, KeyQueue& keys, double realNow);
    // The problem's tag that snapshot names carry ("v7"; empty for the lesson's own data).
    void setSnapshotTag(const std::string& tag) { snapshotTag_ = tag; }
    // The folder snapshots go into; "" the user's pictures folder.
    void setPicturesFolder(const std::string& folder) { picturesFolder_ = folder; }

private:
    // False when the event closes the window.
    bool window(const SDL_Event& event);
    void carryOut(const ClassroomRequests& requests, const Classroom& classroom, double realNow);
    void toggleFullscreen();
    void takeSnapshot(double realNow);

    SDL_Window* window_;
    SdlScreenKeys& screenKeys_;
    SdlView& view_;
    SdlTitle& title_;
    std::string snapshotTag_;
    std::string picturesFolder_;
    std::vector<ScreenKey> pressed_;  // the on-screen keys that acted in one round of events
};

}  // namespace mishen
