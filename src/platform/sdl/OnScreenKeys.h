// The keys the window draws beside the picture for a mouse, a touch screen or
// an interactive whiteboard: the lesson's («Вверх», «Вниз», «Ввод», «Esc»,
// «Масштаб», «Задача», «Проверка») and the classroom controls («Пауза», «Шаг»,
// «Медленнее», «Быстрее», «Во весь экран», «Снимок», «Клавиши»), and «Язык»
// (the next language, as F6). A key acts when pressed; «Вверх» and «Вниз»
// repeat while held, like a keyboard's auto-repeat; a pointer that slides onto
// another of the lesson's keys switches to it. Free of SDL: the window hands
// in pointer positions and times and carries out the keys that come out. How
// the keys look is OnScreenKeysDrawing's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/WindowLayout.h"
#include "system/ClassroomControl.h"

namespace mishen {

// The characters one of the lesson's keys stands for in the program's key
// queue; empty for a classroom control.
const std::string& keyCode(ScreenKey key);
// The classroom control a key stands for, if it is one.
std::optional<ClassroomControl> keyControl(ScreenKey key);

class OnScreenKeys {
public:
    // Hidden until the first pointer press in the window.
    bool shown() const { return shown_; }
    void show();

    // A pointer (the mouse, or one finger) pressed, moved or lifted at window
    // pixel (x, y); the keys that act are added to pressed.
    void pointerDown(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                     std::vector<ScreenKey>& pressed);
    void pointerMoved(std::int64_t pointer, int x, int y, double now, const KeysPlace& place,
                      std::vector<ScreenKey>& pressed);
    void pointerUp(std::int64_t pointer);
    // The pointer is gone (it left the window, the window lost focus): nothing is held.
    void cancel();

    // The repeats of a held key that are due by now.
    void repeat(double now, std::vector<ScreenKey>& pressed);
    // When the next repeat is due, if a key is held that repeats.
    std::optional<double> nextRepeat() const;

    std::optional<ScreenKey> held() const { return held_; }
    // «Пауза» is a toggle: it shows the lesson's clock paused.
    void showPaused(bool paused);
    bool pausedShown() const { return paused_; }
    // Changes whenever the keys look different (shown, another key held).
    std::uint64_t revision() const { return revision_; }

private:
    void press(ScreenKey key, double now, std::vector<ScreenKey>& pressed);
    void release();

    bool shown_ = false;
    bool paused_ = false;
    std::optional<std::int64_t> pointer_;  // the pointer that is down, if any
    std::optional<ScreenKey> held_;
    double nextRepeat_ = 0;
    std::uint64_t revision_ = 0;
};

// The key under window pixel (x, y), if any.
std::optional<ScreenKey> keyAt(const KeysPlace& place, int x, int y);

}  // namespace mishen
