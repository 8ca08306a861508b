// The browser page: shows the raster on the page's <canvas> and hands its
// printed text to the page (read out to screen readers), takes the page's key
// presses through the classroom's rules, keeps the lesson's clock that the
// page's classroom controls pause and slow down, and runs the lesson's frames
// from the page's timers: each frame when the lesson wants it or a key comes,
// the page free in between. Only the browser build compiles this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/present/ChangedRows.h"
#include "platform/present/ShownPicture.h"
#include "platform/web/PageAddress.h"
#include "system/Classroom.h"
#include "system/FrameLoop.h"
#include "system/Platform.h"

namespace mishen {

class WebPlatform : public Platform {
public:
    // Hooks the page's key presses; the page must have set Module.canvas.
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Runs the program's first frame now and the next ones from the page's
    // timers; at its end the page is told its status, and then `ended`.
    void start(SteppedProgram& program, std::function<void(int)> ended = {});
    // One frame (the page's timer calls it).
    void frame();

    // --- Platform ----------------------------------------------------------
    double now() override;
    // The classroom controls act on the clock and never reach the keys;
    // while the clock is paused every other key is dropped.
    bool pumpKeys(Classroom& classroom, KeyQueue& keys) override;
    // Puts the rows of the picture that changed on the canvas, and the
    // printed text before them, if that changed; a picture that has not
    // changed since it was last shown costs only the comparison of revisions.
    void present(const Display& display, const Classroom& classroom) override;
    // The page's timers wait between frames: nothing sleeps here.
    void wait(double) override {}
    double timeOfDay() override;
    // Hands the page the words for its polite live region (Module.onAnnounce).
    void announce(const std::string& utf8Text) override;
    // Tells the page which of its on-screen keys to offer (Module.onKeys).
    void offerKeys(KeySet keys) override;

    const Classroom& classroom() const { return classroom_; }
    // What the page's address asks for (its refusal in the lesson's language).
    const PageAddress& address() const { return address_; }

protected:
    // The lesson's language has changed (F6): the page has been told its code
    // and the key help in it.
    virtual void languageChanged() {}

private:
    void tellLanguage();
    void tellHelp();
    void show(const Display& display);
    void showText(const Display& display);
    void showPlate();
    void finish(int status);

    SteppedProgram* program_ = nullptr;
    std::function<void(int)> ended_;
    Classroom classroom_;
    ShownPicture shown_;  // the picture the canvas holds
    const Display* shownDisplay_ = nullptr;
    ChangedRows changed_;                                  // its rows, to find those a new picture changes
    std::vector<std::uint32_t> frame_;                     // RGBA bytes in memory order, for ImageData
    std::string shownText_;                                // the screen's text the page was last given
    std::uint64_t shownTextRevision_ = ~std::uint64_t{0};  // the grid the text was made from
    std::string plateText_;                                // the state plate's text the page was last given
    double start_ = 0;
    std::string query_;  // the page's address's query, read once
    PageAddress address_;
    std::size_t toldLanguage_ = 0;  // the lesson's language the page was last told
};

}  // namespace mishen
