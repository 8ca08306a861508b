// The browser platform's program side: the raster through the palette into
// RGBA for the canvas, the page's key presses (WebKeys) into the key queue,
// and the sleeps that hand the page back to the browser. The page side is
// web_platform.js beside this file.
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "display/Display.h"
#include "platform/present/Rgb.h"
#include "platform/web/WebKeys.h"

extern "C" {
void mishen_web_start();
void mishen_web_stop(int status);
int mishen_web_next_key();
int mishen_web_keys_waiting();
void mishen_web_show(const void* pixels, int width, int height);
double mishen_web_time_of_day();
void mishen_web_sleep(int milliseconds);
}

namespace mishen {
namespace {

// The longest single sleep; a longer wait is several.
constexpr double longestSleep = 3600;

// ImageData wants the bytes R, G, B, A in memory: a little-endian word A B G R.
std::uint32_t canvasColour(const Rgb6& entry) {
    return 0xFF000000u | std::uint32_t(to8Bit(entry.b)) << 16 | std::uint32_t(to8Bit(entry.g)) << 8 |
           std::uint32_t(to8Bit(entry.r));
}

}  // namespace

WebPlatform::WebPlatform()
    : frame_(std::size_t(screenWidth) * screenHeight, 0xFF000000u), start_(emscripten_get_now()) {
    mishen_web_start();
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::present(const Display& display) {
    if (display_ != &display) shown_.forget();
    display_ = &display;
}

void WebPlatform::show() {
    if (!display_ || shown_.holds(*display_)) return;
    std::array<std::uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = canvasColour(display_->palette()[i]);
    const std::uint8_t* in = display_->pixels();
    std::uint32_t* out = frame_.data();
    for (std::size_t i = 0, n = frame_.size(); i < n; ++i) out[i] = table[in[i] & 15u];
    mishen_web_show(frame_.data(), screenWidth, screenHeight);
    shown_.note(*display_);
}

void WebPlatform::pumpKeys(KeyQueue& queue) {
    for (int key = mishen_web_next_key(); key >= 0; key = mishen_web_next_key()) {
        queue.notePress();
        for (const std::string& typed : pageKeys(key)) queue.push(typed);
    }
}

double WebPlatform::now() { return (emscripten_get_now() - start_) / 1000.0; }

void WebPlatform::wait(double seconds) {
    // Input that has come and not yet been taken ends the wait before it starts.
    if (mishen_web_keys_waiting() > 0) return;
    show();
    if (!(seconds > 0)) return;
    // Whole milliseconds, rounded up: the wait never ends before its time
    // unless a key comes.
    const double milliseconds = std::ceil(std::min(seconds, longestSleep) * 1000.0);
    mishen_web_sleep(int(milliseconds));
}

double WebPlatform::timeOfDay() { return mishen_web_time_of_day(); }

void WebPlatform::finish(int status) {
    show();
    mishen_web_stop(status);
}

}  // namespace mishen
