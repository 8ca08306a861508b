// The on-screen keys: what a pointer does to them.
#include "platform/sdl/OnScreenKeys.h"

#include <cstddef>

#include "display/Keyboard.h"
#include "platform/controls/ScreenKeyRepeat.h"

namespace mishen {
namespace {

bool repeats(ScreenKey key) { return key == ScreenKey::up || key == ScreenKey::down; }

}  // namespace

const std::string& keyCode(ScreenKey key) {
    switch (key) {
        case ScreenKey::up: return keys::up;
        case ScreenKey::down: return keys::down;
        case ScreenKey::enter: return keys::enter;
        case ScreenKey::escape: return keys::escape;
    }
    return keys::escape;
}

std::optional<ScreenKey> keyAt(const KeysPlace& place, int x, int y) {
    for (std::size_t i = 0; i < place.keys.size(); ++i)
        if (place.keys[i].contains(x, y)) return screenKeys[i];
    return std::nullopt;
}

void OnScreenKeys::show() {
    if (shown_) return;
    shown_ = true;
    ++revision_;
}

void OnScreenKeys::press(ScreenKey key, double now, std::vector<std::string>& typed) {
    held_ = key;
    ++revision_;
    typed.push_back(keyCode(key));
    nextRepeat_ = now + screenKeyRepeat::firstDelay;
}

void OnScreenKeys::pointerDown(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                               std::vector<std::string>& typed) {
    if (!shown_) return;
    // A second pointer takes over from the first; the key under it acts even
    // when it is the one already held.
    pointer_ = pointer;
    if (const std::optional<ScreenKey> key = keyAt(place, x, y))
        press(*key, now, typed);
    else
        release();
}

void OnScreenKeys::pointerMoved(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                                std::vector<std::string>& typed) {
    if (!shown_ || pointer_ != pointer) return;
    const std::optional<ScreenKey> key = keyAt(place, x, y);
    if (key == held_) return;
    if (key)
        press(*key, now, typed);
    else
        release();
}

void OnScreenKeys::pointerUp(std::int64_t pointer) {
    if (pointer_ != pointer) return;
    cancel();
}

void OnScreenKeys::cancel() {
    pointer_.reset();
    release();
}

void OnScreenKeys::release() {
    if (!held_) return;
    held_.reset();
    ++revision_;
}

void OnScreenKeys::repeat(double now, std::vector<std::string>& typed) {
    if (!held_ || !repeats(*held_)) return;
    constexpr double interval = 1.0 / screenKeyRepeat::perSecond;
    // A program that was busy for a while gets one repeat, not a burst.
    if (now - nextRepeat_ > interval) nextRepeat_ = now;
    while (now >= nextRepeat_) {
        typed.push_back(keyCode(*held_));
        nextRepeat_ += interval;
    }
}

std::optional<double> OnScreenKeys::nextRepeat() const {
    if (!held_ || !repeats(*held_)) return std::nullopt;
    return nextRepeat_;
}

}  // namespace mishen
