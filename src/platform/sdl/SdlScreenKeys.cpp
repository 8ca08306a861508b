// Mouse, finger and window events for the on-screen keys.
#include "platform/sdl/SdlScreenKeys.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/OnScreenKeysDrawing.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The id the mouse goes by in the pointer calls, where a finger goes by the id SDL gives it.
constexpr std::int64_t mousePointer = -1;

}  // namespace

// SDL reports the mouse in window points, while the keys are laid out in pixels. In a window of
// 800 points and 1600 pixels, x = 100 becomes 200. The product is taken in 64 bits so that it
// cannot overflow, and while any size is still zero the position stays as it was.
void SdlScreenKeys::toPixels(int& x, int& y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const WindowLayout& layout = scene_.layout;
    if (pointsW > 0 && pointsH > 0 && layout.width > 0 && layout.height > 0) {
        x = int(std::int64_t(x) * layout.width / pointsW);
        y = int(std::int64_t(y) * layout.height / pointsH);
    }
}

void SdlScreenKeys::handle(const SDL_Event& event, double now, std::vector<ScreenKey>& pressed) {
    const KeysPlace& place = scene_.layout.keys;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN: {
            // SDL can also report a touch as a mouse press marked with this id. The finger event
            // is handled already, so taking both would count one tap twice. Motion and release
            // below are filtered for the same reason.
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.which == SDL_TOUCH_MOUSEID) break;
            if (!keys_.shown()) {
                // The first press only brings the keys up.
                keys_.show();
                // The strip now takes part in the layout. This has to come before makeRoom, which
                // compares the laid-out picture with one that has the window to itself.
                layOut(scene_.layout.width, scene_.layout.height);
                makeRoom();
                break;
            }
            if (event.type == SDL_FINGERDOWN) {
                // Finger positions are fractions of the window, not points, so they are scaled by
                // the pixel size directly: 0.25 across 1600 pixels is 400.
                const int x = int(std::lround(event.tfinger.x * float(scene_.layout.width)));
                const int y = int(std::lround(event.tfinger.y * float(scene_.layout.height)));
                keys_.pointerDown(std::int64_t(event.tfinger.fingerId), x, y, now, place, pressed);
            } else if (event.button.button == SDL_BUTTON_LEFT) {
                int x = event.button.x, y = event.button.y;
                toPixels(x, y);
                keys_.pointerDown(mousePointer, x, y, now, place, pressed);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Only a drag with the left button held is passed on; plain hovering is ignored.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
                int x = event.motion.x, y = event.motion.y;
                toPixels(x, y);
                keys_.pointerMoved(mousePointer, x, y, now, place, pressed);
            }
            break;
        case SDL_FINGERMOTION: {
            const int x = int(std::lround(event.tfinger.x * float(scene_.layout.width)));
            const int y = int(std::lround(event.tfinger.y * float(scene_.layout.height)));
            keys_.pointerMoved(std::int64_t(event.tfinger.fingerId), x, y, now, place, pressed);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                keys_.pointerUp(mousePointer);
            break;
        case SDL_FINGERUP: keys_.pointerUp(std::int64_t(event.tfinger.fingerId)); break;
        case SDL_WINDOWEVENT:
            // Once the pointer or the focus has left, the release may not reach this window, so
            // held keys are let go here.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                keys_.cancel();
            break;
        default: break;
    }
}

std::uint64_t SdlScreenKeys::revision() const {
    // A language chosen since the strip was drawn counts once, until the next
    // scene draws the new labels and counts it in relabels_ instead.
    const bool relabel = keys_.shown() && drawnLanguage_ != currentLanguage();
    // With counts of 5, 2 and 1 the sum is 8. A new language makes it 9, and it stays 9 when
    // scene() raises relabels_ to 2 and the extra one drops out.
    return keys_.revision() + offers_ + relabels_ + (relabel ? 1 : 0);
}

// Every change of size, key set or visibility comes through here. A new layout clears drawn_,
// which makes the next scene() draw the strip again.
void SdlScreenKeys::layOut(int width, int height) {
    const WindowLayout layout = layoutWindow(width, height, keys_.shown(), mode_, set_);
    if (layout == scene_.layout && drawn_) return;
    scene_.layout = layout;
    drawn_ = false;
}

void SdlScreenKeys::show() {
    // A repeated call must not reach makeRoom and resize the window again.
    if (keys_.shown()) return;
    keys_.show();
    // Before the first picture the window's size is all there is to go by;
    // the next scene lays the keys out for the drawable area.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    layOut(width, height);
    makeRoom();
}

void SdlScreenKeys::offer(KeySet set) {
    if (set == set_) return;
    set_ = set;
    // Counted in revision(), so that a new set shows up as a change there.
    ++offers_;
    // A key held from the last set acts no more.
    keys_.cancel();
    layOut(scene_.layout.width, scene_.layout.height);
}

// Returns the object's own scene, whose keys point into strip_, so the next call may change what
// the caller holds. The pointer is null while the keys are hidden.
const WindowScene& SdlScreenKeys::scene(int width, int height) {
    layOut(width, height);
    if (!keys_.shown()) {
        scene_.keys = nullptr;
        return scene_;
    }
    // Has to come before the test below, which sees a change of language only through drawn_.
    if (drawnLanguage_ != currentLanguage()) {
        drawnLanguage_ = currentLanguage();
        ++relabels_;
        drawn_ = false;
    }
    if (!drawn_ || drawnRevision_ != keys_.revision()) {
        drawKeys(scene_.layout.keys, keys_.held(), keys_.pausedShown(), strip_);
        drawnRevision_ = keys_.revision();
        drawn_ = true;
        // Raised only when the strip was really drawn, so an unchanged strip keeps its number.
        ++scene_.keysRevision;
    }
    scene_.keys = &strip_;
    return scene_;
}

// Widens the window by the strip's thickness, so that the picture keeps the whole factor it would
// have without the keys. It does so only if that factor can be had and the wider window fits the
// desktop.
void SdlScreenKeys::makeRoom() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
    const int width = scene_.layout.width, height = scene_.layout.height;
    const PictureFit alone = fitPicture(width, height, mode_);
    // Nothing to win back when the picture is below 1x even alone, or when the strip has not
    // lowered its factor.
    if (alone.wholeFactor < 1 || scene_.layout.picture.wholeFactor >= alone.wholeFactor) return;
    // The window in points, the strip in pixels.
    int pointsW = 0, pointsH = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetWindowPosition(window_, &x, &y);
    if (width <= 0 || pointsW <= 0) return;
    const int wider = width + keyStripThickness(width, height);
    // The wider window is laid out on trial first. If the factor would not come back, the window
    // keeps its size.
    if (!(layoutWindow(wider, height, true, mode_).picture.wholeFactor == alone.wholeFactor)) return;
    // Rounded up, so that the window is not a pixel short. With 800 pixels on 400 points, 1001
    // pixels need 501 points; 500 would give only 1000.
    const int newW = int((std::int64_t(wider) * pointsW + width - 1) / width);
    SDL_Rect usable{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayUsableBounds(index, &usable) != 0 || newW > usable.w) return;
    // Only the width changes. On a desktop 1920 wide starting at 0, a window at x = 1500 that
    // becomes 600 wide is then moved to 1320.
    SDL_SetWindowSize(window_, newW, pointsH);
    // Kept on the desktop: moved left when its right edge would leave it.
    if (x + newW > usable.x + usable.w)
        SDL_SetWindowPosition(window_, std::max(usable.x, usable.x + usable.w - newW), y);
}

}  // namespace mishen
