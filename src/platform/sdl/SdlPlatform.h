// The desktop window: shows the raster filling the window sharply (or by
// whole numbers only), turns key presses and the on-screen keys into presses
// for the classroom's rules, tells the time, and runs the lesson's frames,
// sleeping between them without using the processor. What the program outside
// src/platform/sdl sees of the window; this header keeps SDL out of its
// includes.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/SdlError.h"
#include "platform/sdl/WindowIcon.h"
#include "system/Classroom.h"
#include "system/FrameLoop.h"
#include "system/Platform.h"

namespace mishen {

struct SdlOptions {
    bool fullscreen = false;        // desktop full screen instead of a window
    bool wholeFactorsOnly = false;  // the picture only ever scaled by whole numbers, with black borders
    bool keysShown = false;         // the on-screen keys from the start, not only after a click or a touch
    std::string picturesFolder;     // where F12 saves; "" the user's pictures folder
    WindowIcon icon;
};

class SdlPlatform : public Platform {
public:
    // Opens the window; throws SdlError when it cannot, having released
    // whatever it had already made.
    explicit SdlPlatform(SdlOptions options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Steps the program frame by frame until it ends (its status) or the
    // window is closed (0), the X server gone (SdlError) or SIGINT/SIGTERM
    // come (0).
    int run(SteppedProgram& program);

    // --- Platform ----------------------------------------------------------
    double now() override;
    // False once the window has been closed.
    bool pumpKeys(Classroom& classroom, KeyQueue& keys) override;
    // Shows the picture when it changed, at most once per display refresh; a
    // picture held back then is shown by a later frame.
    void present(const Display& display, const Classroom& classroom) override;
    // Sleeps until the moment, input, a held picture's refresh, the end of a
    // note in the title or the next repeat of a held on-screen key.
    void wait(double untilReal) override;
    double timeOfDay() override;
    // Into the window's title and the snapshots' names.
    void nameProblem(const std::string& name, const std::string& tag) override;
    // The on-screen keys of the screen now shown.
    void offerKeys(KeySet keys) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Classroom classroom_;
};

}  // namespace mishen
