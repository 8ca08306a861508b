// The browser page: shows the raster on the page's <canvas>, takes the page's
// key presses in the program's key codes, tells the time and waits by letting
// the page run (the program is built with ASYNCIFY, so a wait here is a sleep
// of the page, not a spin). Only the browser build compiles this file.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Platform.h"
#include "platform/present/ShownPicture.h"

namespace mishen {

class WebPlatform : public Platform {
public:
    // Hooks the page's key presses; the page must have set Module.canvas.
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Notes the picture; it is put on the canvas before the page next runs
    // (the next wait), which is the earliest the browser can show it.
    void present(const Display& display) override;
    void pumpKeys(KeyQueue& queue) override;
    double now() override;
    // Sleeps the page; a key press wakes it at once.
    void wait(double seconds) override;
    double timeOfDay() override;

    // Puts the noted picture on the canvas now, if it changed.
    void show();
    // Tells the page that the program has ended with this status, and stops
    // taking its key presses.
    void finish(int status);

private:
    const Display* display_ = nullptr;
    ShownPicture shown_;                // the picture the canvas holds
    std::vector<std::uint32_t> frame_;  // RGBA bytes in memory order, for ImageData
    double start_ = 0;
};

}  // namespace mishen
