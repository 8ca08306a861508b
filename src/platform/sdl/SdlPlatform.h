// The desktop window: shows the raster filling the window sharply (or by
// whole numbers only), turns key presses and the on-screen keys into the
// program's key codes, tells the time and waits without using the processor.
// What the program outside src/platform/sdl sees of the window; this header
// keeps SDL out of its includes.
#pragma once

#include <memory>

#include "platform/sdl/SdlError.h"
#include "platform/sdl/WindowIcon.h"
#include "system/Platform.h"

namespace mishen {

struct SdlOptions {
    bool fullscreen = false;        // desktop full screen instead of a window
    bool wholeFactorsOnly = false;  // the picture only ever scaled by whole numbers, with black borders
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

    // Shows the picture when it changed, at most once per display refresh; a
    // picture held back then is shown by the next wait.
    void present(const Display& display) override;
    // Throws ProgramEnd{0} once the window has been closed (or SIGINT/SIGTERM came).
    // The classroom keys are carried out on the way and never queued; while
    // the lesson is paused no other key is either.
    void pumpKeys(KeyQueue& queue) override;
    // The lesson's time: frozen while paused, slowed in slow motion.
    double now() override;
    // Sleeps in short slices, watching for input and showing a held-back
    // picture, for lesson seconds: while paused it does not run out. Before
    // any present() there is no picture to show, and it sleeps all the same.
    void wait(double seconds) override;
    double timeOfDay() override;
    // Into the window's title and the snapshots' names.
    void nameProblem(const std::string& name, const std::string& tag) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mishen
