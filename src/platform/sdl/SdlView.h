// What the desktop window shows: the lesson's picture, the on-screen keys'
// strip beside it and the state plate (or the help) over it, put in the
// window when something changed, at most once a display refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/StatePlate.h"
#include "platform/sdl/SdlPresenter.h"

struct SDL_Window;

namespace mishen {

class Classroom;
class Display;
class SdlScreenKeys;

class SdlView {
public:
    SdlView(SDL_Window* window, SdlScreenKeys& keys);
    ~SdlView();
    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;

    // Paints the whole window black, before the first picture.
    void blank() { presenter_->blank(); }
    // The display to show from now on; a picture that differs from the
    // window's is held for the next refresh.
    void note(const Display& display);
    // The window's size or its screen changed: everything is laid out anew.
    void windowChanged();
    // The window must show its picture again (exposed, restored), or its
    // scene changed (the keys, the plate, the help).
    void redraw() { redraw_ = true; }
    void sceneChanged() { held_ = true; }
    void targetsLost();
    void deviceLost();
    // The display's refresh rate, read again after the window moved screens.
    void readRefreshRate();

    // Shows what is held if its refresh is due; true when it showed.
    bool showIfDue(double realNow, const Classroom& classroom);
    // When what is held is due, if anything is.
    std::optional<double> dueAt() const;
    // The display last noted, for a snapshot (none before the first picture).
    const Display* display() const { return display_; }

private:
    void show(double realNow, const Classroom& classroom);
    // The scene with the state plate (or the help) for the classroom as it is now.
    WindowScene withPlate(const WindowScene& scene, const Classroom& classroom);

    SDL_Window* window_;
    SdlScreenKeys& screenKeys_;
    std::unique_ptr<SdlPresenter> presenter_;
    const Display* display_ = nullptr;
    std::uint64_t keysRevision_ = 0;  // the on-screen keys as last shown
    double frameInterval_;
    double lastShown_ = -1e9;
    bool held_ = false;    // a changed picture waits for the next refresh
    bool redraw_ = false;  // the window needs its picture shown again
    // The plate as last drawn: its text, its font scale, whether it is the help.
    std::string plateText_;
    int plateScale_ = 0;
    bool helpDrawn_ = false;
    PlateImage plate_;
    std::uint64_t plateRevision_ = 0;
};

}  // namespace mishen
