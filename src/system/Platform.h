// What the lesson needs of the machine it runs on. A platform (the desktop
// window, the browser page, the headless platform of the tests and tools)
// shows the lesson's picture, turns what the user presses into presses for
// the classroom's rules, tells the real time and sleeps until the lesson or
// the user wants it again; its frame loop steps the lesson in between. Beside
// that it offers the lesson a few services.
#pragma once

#include <string>

namespace mishen {

class Classroom;
class Display;
class KeyQueue;
struct ClassroomRequests;

// The keys a screen takes beyond the common ones, for a platform that offers
// keys on the screen: the data screen takes digits, the decimal comma and
// Backspace; the problem's world also V0's steps.
enum class KeySet { common, problemData, problemWorld };

// What the lesson's screens ask of the platform.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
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

// What a frame loop asks of the platform.
class Platform : public PlatformServices {
public:
    // Real monotonic time in seconds.
    virtual double now() = 0;
    // Hands what has been pressed since the last call to the classroom's
    // rules, which queue the lesson's keys; stops after a step, whose pass
    // the lesson runs first. False once the user has closed the window.
    virtual bool pumpKeys(Classroom& classroom, KeyQueue& keys) = 0;
    // Shows the picture as it is now, with the classroom's state beside it.
    virtual void present(const Display& display, const Classroom& classroom) = 0;
    // Sleeps until the real moment (+infinity: until input comes), without
    // using the processor; input ends it sooner.
    virtual void wait(double untilReal) = 0;
};

}  // namespace mishen
