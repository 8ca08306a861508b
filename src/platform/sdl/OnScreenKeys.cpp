// The on-screen keys: what a pointer does to them.
#include "platform/sdl/OnScreenKeys.h"

#include <cstddef>

#include "platform/controls/ScreenKeyRepeat.h"
#include "system/Keys.h"
#include "system/ScanCodes.h"

namespace mishen {
namespace {

// As a keyboard's keys do: the arrows, and Backspace that clears a field.
bool repeats(ScreenKey key) {
    return key == ScreenKey::up || key == ScreenKey::down || key == ScreenKey::backspace;
}

}  // namespace

// The result is a reference, so the local strings are static and outlive the call; a temporary
// returned here would dangle.
const std::string& keyCode(ScreenKey key) {
    // Two characters, a zero and then a scan code. The braces keep the leading zero, at which a
    // plain C string would end.
    static const std::string f2{'\0', char(scanCodes::f1 + 1)};
    static const std::string none;
    static const std::string digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const std::string comma = ",";
    // Relies on digit0 to digit9 being consecutive in ScreenKey: digit7 lies 7 past digit0 and
    // gives "7".
    if (key >= ScreenKey::digit0 && key <= ScreenKey::digit9)
        return digits[int(key) - int(ScreenKey::digit0)];
    switch (key) {
        case ScreenKey::up: return keys::up;
        case ScreenKey::down: return keys::down;
        case ScreenKey::enter: return keys::enter;
        case ScreenKey::escape: return keys::escape;
        case ScreenKey::scale: return keys::f3;
        case ScreenKey::problem: return f2;
        case ScreenKey::check: return keys::f4;
        case ScreenKey::language: return keys::f6;
        case ScreenKey::comma: return comma;
        case ScreenKey::backspace: return keys::backspace;
        default: return none;
    }
}

// The empty result is what marks a lesson key: pointerMoved and SdlEvents::take both decide by it.
// A control left out here would act on a mere slide and be sent as a key press with no characters.
std::optional<ClassroomControl> keyControl(ScreenKey key) {
    switch (key) {
        case ScreenKey::pause: return ClassroomControl::pause;
        case ScreenKey::step: return ClassroomControl::step;
        case ScreenKey::slower: return ClassroomControl::slower;
        case ScreenKey::faster: return ClassroomControl::faster;
        case ScreenKey::fullscreen: return ClassroomControl::fullscreen;
        case ScreenKey::snapshot: return ClassroomControl::snapshot;
        case ScreenKey::help: return ClassroomControl::help;
        default: return std::nullopt;
    }
}

std::optional<ScreenKey> keyAt(const KeysPlace& place, int x, int y) {
    // keys and shown run in parallel, box i belonging to key shown[i]; where boxes overlap, the
    // first one wins.
    for (std::size_t i = 0; i < place.keys.size(); ++i)
        if (place.keys[i].contains(x, y)) return place.shown[i];
    return std::nullopt;
}

void OnScreenKeys::show() {
    if (shown_) return;
    shown_ = true;
    ++revision_;
}

// Sets the repeat time for whatever key is pressed; repeat and nextRepeat pass over those that do
// not repeat.
void OnScreenKeys::press(ScreenKey key, double now, std::vector<ScreenKey>& pressed) {
    held_ = key;
    ++revision_;
    pressed.push_back(key);
    nextRepeat_ = now + screenKeyRepeat::firstDelay;
}

void OnScreenKeys::pointerDown(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                               std::vector<ScreenKey>& pressed) {
    if (!shown_) return;
    // A second pointer takes over from the first; the key under it acts even
    // when it is the one already held.
    pointer_ = pointer;
    // A press between the keys lets go of the held one, but the pointer stays tracked, so sliding
    // on to a lesson key still presses it.
    if (const std::optional<ScreenKey> key = keyAt(place, x, y))
        press(*key, now, pressed);
    else
        release();
}

void OnScreenKeys::pointerMoved(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                                std::vector<ScreenKey>& pressed) {
    if (!shown_ || pointer_ != pointer) return;
    const std::optional<ScreenKey> key = keyAt(place, x, y);
    // Also true when both are empty. Without this, each small movement on a held key would press
    // it again and put off its repeat.
    if (key == held_) return;
    // Sliding onto a control does not carry it out: only a press on it does.
    if (key && !keyControl(*key))
        press(*key, now, pressed);
    else
        release();
}

void OnScreenKeys::pointerUp(std::int64_t pointer) {
    // A finger that another has taken over from lifts without releasing the new one's key.
    if (pointer_ != pointer) return;
    cancel();
}

void OnScreenKeys::showPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ++revision_;
}

void OnScreenKeys::cancel() {
    // With the pointer forgotten, later movements press nothing until the next pointerDown.
    pointer_.reset();
    release();
}

void OnScreenKeys::release() {
    if (!held_) return;
    held_.reset();
    ++revision_;
}

void OnScreenKeys::repeat(double now, std::vector<ScreenKey>& pressed) {
    if (!held_ || !repeats(*held_)) return;
    constexpr double interval = 1.0 / screenKeyRepeat::perSecond;
    // A program that was busy for a while gets one repeat, not a burst.
    if (now - nextRepeat_ > interval) nextRepeat_ = now;
    // Steps from the due time, not from now, so late calls do not slow the rate. With an interval
    // of 0.1 and a repeat due at 5.0, a call at 5.08 adds one and the next is due at 5.1; a call
    // at 5.5 instead restarts from 5.5, adds one and leaves 5.6.
    while (now >= nextRepeat_) {
        pressed.push_back(*held_);
        nextRepeat_ += interval;
    }
}

std::optional<double> OnScreenKeys::nextRepeat() const {
    if (!held_ || !repeats(*held_)) return std::nullopt;
    // A time on the same clock as the callers' now, which may already have passed.
    return nextRepeat_;
}

}  // namespace mishen
