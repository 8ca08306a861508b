// The browser page: shows the raster on the page's <canvas> and hands its
// printed text to the page (read out to screen readers), takes the page's key
// presses in the program's key codes, keeps the lesson's clock that the
// page's classroom controls pause and slow down, and waits by letting the page
// run (the program is built with ASYNCIFY, so a wait here is a sleep of the
// page, not a spin). Only the browser build compiles this file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/LessonClock.h"
#include "platform/present/ChangedRows.h"
#include "platform/present/ShownPicture.h"
#include "system/Platform.h"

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
    // The classroom controls act on the clock and never reach the queue;
    // while the clock is paused every other key is dropped.
    void pumpKeys(KeyQueue& queue) override;
    // The lesson's time: frozen while paused, slowed in slow motion.
    double now() override;
    // Sleeps the page for the real time the lesson's seconds take (while
    // paused, until a key); a key press wakes it at once.
    void wait(double seconds) override;
    double timeOfDay() override;
    // Hands the page the words for its polite live region (Module.onAnnounce).
    void announce(const std::string& utf8Text) override;
    // Tells the page which of its on-screen keys to offer (Module.onKeys).
    void offerKeys(KeySet keys) override;

    // Puts the rows of the noted picture that changed on the canvas now, and
    // the printed text before them, if that changed; a picture that has not
    // changed since it was last shown costs only the comparison of revisions.
    void show();
    // Tells the page that the program has ended with this status, and stops
    // taking its key presses.
    void finish(int status);

private:
    double realNow() const;
    void showText();
    void showPlate();

    const Display* display_ = nullptr;
    ShownPicture shown_;                // the picture the canvas holds
    ChangedRows changed_;               // its rows, to find those a new picture changes
    std::vector<std::uint32_t> frame_;  // RGBA bytes in memory order, for ImageData
    std::string shownText_;             // the grid's bytes the page was last given
    LessonClock clock_;
    std::string plateText_;  // the state plate's text the page was last given
    double start_ = 0;
};

}  // namespace mishen
