// The classroom's rules, press by press.
#include "system/Classroom.h"

namespace mishen {

void Classroom::press(const Press& press, double realNow, KeyQueue& keys, ClassroomRequests& requests) {
    if (helpShown_) {
        helpShown_ = false;
        requests.helpChanged = true;
        return;
    }
    if (press.control && takenAsControl(*press.control, clock_.paused())) {
        // Never a key for the lesson; held down, it does not repeat.
        if (press.repeat) return;
        switch (*press.control) {
            case ClassroomControl::fullscreen: requests.fullscreen = true; return;
            case ClassroomControl::snapshot: requests.snapshot = true; return;
            case ClassroomControl::help:
                helpShown_ = true;
                requests.helpChanged = true;
                return;
            case ClassroomControl::step: requests.stepped = true; break;
            case ClassroomControl::pause:
            case ClassroomControl::slower:
            case ClassroomControl::faster: break;
        }
        clock_.apply(*press.control, realNow);
        requests.clockChanged = true;
        return;
    }
    if (clock_.paused()) return;
    // Every key press counts for the timed waits, repeats and lone shift keys included.
    if (press.counts) keys.notePress();
    if (!press.characters.empty()) keys.push(press.characters);
}

bool Classroom::touch(ClassroomRequests& requests) {
    if (!helpShown_) return false;
    helpShown_ = false;
    requests.helpChanged = true;
    return true;
}

}  // namespace mishen
