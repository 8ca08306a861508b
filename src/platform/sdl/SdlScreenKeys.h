// The on-screen keys in the SDL window: the mouse's and the fingers' events
// turned into key codes, and the scene the presenter draws around the picture.
// Touch screens and interactive whiteboards that report touches as mouse
// clicks both work; the mouse events SDL makes up from touches are ignored,
// so that a touch acts once.
#pragma once

#include <SDL_events.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/OnScreenKeys.h"
#include "platform/sdl/SdlPresenter.h"

struct SDL_Window;

namespace mishen {

class SdlScreenKeys {
public:
    SdlScreenKeys(SDL_Window* window, ScaleMode mode) : window_(window), mode_(mode) {}

    // Takes the event if it concerns the keys (any other is left alone); the
    // keys that act are added to pressed. The first press in the
    // window shows the keys.
    void handle(const SDL_Event& event, double now, std::vector<ScreenKey>& pressed);
    // The repeats of a held key due by now, and when the next one is due.
    void repeat(double now, std::vector<ScreenKey>& pressed) { keys_.repeat(now, pressed); }
    std::optional<double> nextRepeat() const { return keys_.nextRepeat(); }
    // «Пауза» shows whether the lesson is paused.
    void showPaused(bool paused) { keys_.showPaused(paused); }
    // The keys of the set the screen now shown takes.
    void offer(KeySet set);
    // Shows the keys without waiting for a press (as the settings may ask).
    void show();

    // Changes whenever the scene must be drawn again: the keys shown, one
    // pressed, another set offered, another language chosen (F6, «Язык»)
    // while they are shown, whose labels they then take.
    std::uint64_t revision() const;
    // The scene for a drawable area of this size.
    const WindowScene& scene(int width, int height);

private:
    void layOut(int width, int height);
    // The window point (x, y) as a pixel of the drawable area.
    void toPixels(int& x, int& y) const;
    // Makes the window wider or taller by the keys' strip, when it is an
    // ordinary window, the desktop has the room, and the picture would
    // otherwise shrink: it then keeps its whole factor.
    void makeRoom();

    SDL_Window* window_;
    ScaleMode mode_;
    KeySet set_ = KeySet::common;
    std::uint64_t offers_ = 0;  // how many times another set was offered
    OnScreenKeys keys_;
    WindowScene scene_;
    std::vector<std::uint8_t> strip_;
    std::uint64_t drawnRevision_ = 0;  // the keys' revision strip_ shows
    std::size_t drawnLanguage_ = 0;    // the language of strip_'s labels
    std::uint64_t relabels_ = 0;       // how many times the strip took another language's labels
    bool drawn_ = false;
};

}  // namespace mishen
