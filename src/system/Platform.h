// What the core needs of the machine it runs on: show the raster, deliver key
// presses, tell the time and wait. The desktop window, the headless test
// platform and the browser page each implement it.
#pragma once

#include <string>

#include "system/KeyQueue.h"

namespace mishen {

class Display;

// The keys a screen takes beyond the common ones, for a platform that offers
// keys on the screen: the problem's world also takes V0's steps and digits.
enum class KeySet { common, problemWorld };

class Platform {
public:
    virtual ~Platform() = default;
    // The picture as it is now; shown at once or by the next display refresh.
    virtual void present(const Display& display) = 0;
    // Moves the key presses that have arrived into the queue. May throw
    // ProgramEnd when the user closes the window.
    virtual void pumpKeys(KeyQueue& queue) = 0;
    // Monotonic time in seconds.
    virtual double now() = 0;
    // Sleeps up to the given seconds without using the processor; returns
    // early when input arrives. A pending picture is shown meanwhile.
    virtual void wait(double seconds) = 0;
    // Local time of day in seconds.
    virtual double timeOfDay() = 0;
    // The problem the lesson runs with has changed: `name` (UTF-8) follows the
    // program's name in a title ("вариант 7", "своя задача"), `tag` goes into
    // file names ("v7", "own"); both are empty for the lesson's own data.
    virtual void nameProblem(const std::string& name, const std::string& tag) {
        static_cast<void>(name);
        static_cast<void>(tag);
    }
    // An event the picture shows but no text on the screen names (a hit, a
    // crater), in a few words of UTF-8 for those who read rather than see the
    // screen; called once per event, never every pass. It draws nothing.
    virtual void announce(const std::string& utf8Text) { static_cast<void>(utf8Text); }
    // The screen now shown takes these keys; called when that changes.
    virtual void offerKeys(KeySet keys) { static_cast<void>(keys); }
};

}  // namespace mishen
