// The browser platform's program side: the raster through the palette into
// RGBA for the canvas, the page's key presses into the key queue, and the
// sleeps that hand the page back to the browser. The page side is
// web_platform.js beside this file.
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "display/Cp866.h"
#include "display/Display.h"
#include "platform/present/Rgb.h"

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

// How the page hands over a key press (web_platform.js).
constexpr int extendedKey = 0x1000000;
constexpr int pressOnly = 0;
// The longest single sleep; a longer wait is several.
constexpr double longestSleep = 3600;

std::string utf8(int codePoint) {
    std::string out;
    const auto c = static_cast<unsigned>(codePoint);
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// The characters an ordinary key gives in code page 866; none for a
// character the code page lacks.
std::string characters(int codePoint) {
    if (codePoint < 0x80) return std::string(1, char(codePoint));
    try {
        return cp866(utf8(codePoint));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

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
    if (display_ != &display) shownValid_ = false;
    display_ = &display;
}

void WebPlatform::show() {
    if (!display_ || (shownValid_ && display_->revision() == shownRevision_)) return;
    std::array<std::uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = canvasColour(display_->palette()[i]);
    const std::uint8_t* in = display_->pixels();
    std::uint32_t* out = frame_.data();
    for (std::size_t i = 0, n = frame_.size(); i < n; ++i) out[i] = table[in[i] & 15u];
    mishen_web_show(frame_.data(), screenWidth, screenHeight);
    shownRevision_ = display_->revision();
    shownValid_ = true;
}

void WebPlatform::pumpKeys(KeyQueue& queue) {
    for (int key = mishen_web_next_key(); key >= 0; key = mishen_web_next_key()) {
        queue.notePress();
        if (key == pressOnly) continue;
        if (key & extendedKey) {
            queue.push(std::string{'\0', char(key & 0xFF)});
            continue;
        }
        for (char c : characters(key)) queue.push(std::string(1, c));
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
