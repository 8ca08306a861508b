// The desktop window: shows the raster filling the window sharply (or by
// whole numbers only), turns key presses and the on-screen keys into the
// program's key codes, tells the time and waits without using the processor. The only part of the program
// that knows SDL; this header keeps SDL out of everyone else's includes.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "system/Platform.h"

namespace mishen {

// The window could not be opened (no display, no video driver ...).
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The window's icon: size x size pixels, 0xAARRGGBB, rows top to bottom.
struct WindowIcon {
    int size = 0;  // 0: none
    std::vector<std::uint32_t> pixels;
};

struct SdlOptions {
    bool fullscreen = false;        // desktop full screen instead of a window
    bool wholeFactorsOnly = false;  // the picture only ever scaled by whole numbers, with black borders
    WindowIcon icon;
};

class SdlPlatform : public Platform {
public:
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
    // picture, for lesson seconds: while paused it does not run out.
    void wait(double seconds) override;
    double timeOfDay() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mishen
