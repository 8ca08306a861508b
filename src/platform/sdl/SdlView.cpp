// The window's picture, keys and plate, shown at the display's pace.
#include "platform/sdl/SdlView.h"

#include <SDL.h>

#include <algorithm>

#include "display/Display.h"
#include "platform/controls/KeyHelp.h"
#include "platform/sdl/SdlScreenKeys.h"
#include "system/Classroom.h"

namespace mishen {
namespace {

// Used when neither SDL query gives a rate.
constexpr int fallbackRefreshRate = 60;

}  // namespace

SdlView::SdlView(SDL_Window* window, SdlScreenKeys& keys)
    : window_(window),
      screenKeys_(keys),
      presenter_(makePresenter(window, choosePresentWay(window))),
      frameInterval_(1.0 / fallbackRefreshRate) {}

SdlView::~SdlView() = default;

void SdlView::readRefreshRate() {
    SDL_DisplayMode mode{};
    int rate = 0;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0) rate = mode.refresh_rate;
    // SDL reports a rate of 0 when it is unspecified, so the desktop's current mode is asked next;
    // a failed display index (negative) becomes display 0.
    if (rate <= 0 && SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
        rate = mode.refresh_rate;
    frameInterval_ = 1.0 / (rate > 0 ? rate : fallbackRefreshRate);
}

void SdlView::note(const Display& display) {
    // Another Display object makes the presenter drop its record of what it shows, so the new one
    // is not compared with the old.
    if (display_ != &display) presenter_->forget();
    // Only the address is kept: the display must stay alive while the view may show it.
    display_ = &display;
    if (!presenter_->shows(display)) held_ = true;
}

void SdlView::windowChanged() {
    presenter_->windowChanged();
    redraw_ = true;
}

void SdlView::targetsLost() {
    presenter_->targetsLost();
    redraw_ = true;
}

void SdlView::deviceLost() {
    presenter_->deviceLost();
    redraw_ = true;
}

// At 60 Hz, with the last showing at 10.000, a change at 10.005 is due at about 10.017; one at
// 12.000 is due at once, as is the first picture, because lastShown_ starts far in the past.
std::optional<double> SdlView::dueAt() const {
    if (!display_ || !(held_ || redraw_)) return std::nullopt;
    return lastShown_ + frameInterval_;
}

bool SdlView::showIfDue(double realNow, const Classroom& classroom) {
    // Compared before dueAt(), which looks only at the flags and would miss these changes.
    if (screenKeys_.revision() != keysRevision_ || classroom.clock().plate() != plateText_ ||
        classroom.helpShown() != helpDrawn_)
        held_ = true;
    const std::optional<double> due = dueAt();
    if (!due || realNow < *due) return false;
    show(realNow, classroom);
    return true;
}

// Needs a noted display; showIfDue() ensures it, since dueAt() is empty without one.
void SdlView::show(double realNow, const Classroom& classroom) {
    int width = 0, height = 0;
    presenter_->drawableSize(width, height);
    presenter_->show(*display_, withPlate(screenKeys_.scene(width, height), classroom), redraw_);
    keysRevision_ = screenKeys_.revision();
    lastShown_ = realNow;
    held_ = false;
    redraw_ = false;
}

WindowScene SdlView::withPlate(const WindowScene& scene, const Classroom& classroom) {
    WindowScene out = scene;
    const Box& picture = scene.layout.picture.target;
    const int scale = plateScale(picture.h);
    const std::string text = classroom.clock().plate();
    const bool help = classroom.helpShown();
    // The scale follows the picture's height, so a resize can redraw the plate with its text
    // unchanged.
    if (text != plateText_ || scale != plateScale_ || help != helpDrawn_) {
        plateText_ = text;
        plateScale_ = scale;
        helpDrawn_ = help;
        // The help covers the state plate while it is shown.
        plate_ = help ? drawTextPlate(keyHelp(KeyHelpFor::window), scale) : drawStatePlate(text, scale);
        // Raised for an emptied plate too, so the surface presenter repaints what it covered.
        ++plateRevision_;
    }
    if (!plate_.empty()) {
        // Points into this view: valid until plate_ is next redrawn.
        out.plate = &plate_;
        out.plateBox = help ? Box{picture.x + (picture.w - plate_.width) / 2,
                                  picture.y + (picture.h - plate_.height) / 2, plate_.width, plate_.height}
                            : placePlate(scene.layout, plate_.width, plate_.height, 4 * scale);
    }
    // The plate's place changes with the layout, which the presenters compare themselves.
    out.plateRevision = plateRevision_;
    return out;
}

}  // namespace mishen
