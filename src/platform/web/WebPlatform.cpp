// The browser platform's program side: the raster through the palette into
// RGBA for the canvas and its text grid as UTF-8 for the page, the page's key
// presses (WebKeys) into the key queue or the lesson's clock, and the sleeps
// that hand the page back to the browser. The page side is web_platform.js
// beside this file.
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/Cp866.h"
#include "display/Display.h"
#include "platform/controls/KeyHelp.h"
#include "platform/controls/ScreenKeyRepeat.h"
#include "platform/controls/StatePlate.h"
#include "platform/present/Rgb.h"
#include "platform/web/PageAddress.h"
#include "platform/web/WebKeys.h"

extern "C" {
void mishen_web_start(const char* keyTable, double firstRepeat, double repeatsPerSecond);
void mishen_web_stop(int status);
int mishen_web_next_key();
int mishen_web_keys_waiting();
void mishen_web_put(const void* pixels, int firstRow, int rows, int firstColumn, int columns);
void mishen_web_shown();
void mishen_web_text(const char* text);
void mishen_web_announce(const char* text);
void mishen_web_keys_offered(const char* keySet);
void mishen_web_clock(int paused, double speed, const char* status, const char* plate);
void mishen_web_plate(const void* pixels, int width, int height);
void mishen_web_help(const char* lines);
double mishen_web_time_of_day();
void mishen_web_sleep(int milliseconds);
int mishen_web_page_query(char* buffer, int size);
void mishen_web_page_options(int wholeFactorsOnly);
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

// The query part of the page's address, as the page gives it.
std::string pageQuery() {
    const int size = mishen_web_page_query(nullptr, 0);
    if (size <= 1) return {};
    std::string query(std::size_t(size), '\0');
    mishen_web_page_query(query.data(), size);
    query.resize(std::size_t(size - 1));
    return query;
}

}  // namespace

WebPlatform::WebPlatform()
    : frame_(std::size_t(screenWidth) * screenHeight, 0xFF000000u), start_(emscripten_get_now()) {
    mishen_web_start(pageKeyTable().c_str(), screenKeyRepeat::firstDelay, screenKeyRepeat::perSecond);
    // The page lays out the picture by the options in its address.
    const PageOptions options = pageOptions(pageQuery());
    mishen_web_page_options(options.wholeFactorsOnly ? 1 : 0);
    // The page's help on F1 lists the keys as the window's does.
    std::string help;
    for (const std::string& line : keyHelp(KeyHelpFor::page)) help += line + '\n';
    mishen_web_help(help.c_str());
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::present(const Display& display) {
    if (display_ != &display) {
        shown_.forget();
        changed_.forget();
    }
    display_ = &display;
}

void WebPlatform::show() {
    if (!display_ || shown_.holds(*display_)) return;
    shown_.note(*display_);
    showText();
    const std::vector<RowBand>& bands = changed_.update(*display_);
    if (bands.empty()) return;
    std::array<std::uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = canvasColour(display_->palette()[i]);
    // Only the changed columns of the band's rows are converted and put: the
    // rest of the frame still holds what the canvas shows.
    for (const RowBand& band : bands) {
        const auto left = std::size_t(band.firstColumn);
        const auto right = std::size_t(band.lastColumn) + 1;
        for (int y = band.first; y <= band.last; ++y) {
            const std::uint8_t* in = display_->row(y);
            std::uint32_t* out = frame_.data() + std::size_t(y) * screenWidth;
            for (std::size_t x = left; x < right; ++x) out[x] = table[in[x] & 15u];
        }
        mishen_web_put(frame_.data() + std::size_t(band.first) * screenWidth, band.first,
                       band.last - band.first + 1, band.firstColumn, band.lastColumn - band.firstColumn + 1);
    }
    mishen_web_shown();
}

// The state plate at the font's own size, as the canvas's colours; the page
// enlarges it with the picture and places it beside or over it.
void WebPlatform::showPlate() {
    const std::string text = clock_.plate();
    if (text == plateText_) return;
    plateText_ = text;
    const PlateImage plate = drawStatePlate(text, 1);
    std::vector<std::uint32_t> pixels(plate.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = canvasColour(defaultPalette()[plate.pixels[i] & 15u]);
    mishen_web_plate(pixels.data(), plate.width, plate.height);
}

void WebPlatform::showText() {
    std::string grid;
    grid.reserve(std::size_t(textRows) * textColumns);
    for (int row = 1; row <= textRows; ++row) grid += display_->printedText(row);
    if (grid == shownText_) return;
    std::string text;
    for (int row = 1; row <= textRows; ++row) {
        if (row > 1) text += '\n';
        text += utf8FromCp866(display_->printedText(row));
    }
    mishen_web_text(text.c_str());
    shownText_ = std::move(grid);
}

void WebPlatform::announce(const std::string& utf8Text) { mishen_web_announce(utf8Text.c_str()); }

void WebPlatform::offerKeys(KeySet keys) {
    mishen_web_keys_offered(keys == KeySet::problemWorld ? "problemWorld" : "common");
}

void WebPlatform::pumpKeys(KeyQueue& queue) {
    for (int key = mishen_web_next_key(); key >= 0; key = mishen_web_next_key()) {
        const std::optional<ClassroomControl> control = pageControl(key);
        if (control && takenAsControl(*control, clock_.paused())) {
            if (clock_.apply(*control, realNow())) {
                mishen_web_clock(clock_.paused() ? 1 : 0, clock_.speed(), clock_.status().c_str(),
                                 clock_.plate().c_str());
                showPlate();
            }
            // The keys after a step wait for the pass it runs: each step runs one.
            if (*control == ClassroomControl::step) break;
            continue;
        }
        // Nothing pressed while paused is acted on when the lesson goes on.
        if (clock_.paused()) continue;
        queue.notePress();
        // The step's key while the lesson runs: the full stop it types.
        if (control) queue.push(".");
        for (const std::string& typed : pageKeys(key)) queue.push(typed);
    }
}

double WebPlatform::realNow() const { return (emscripten_get_now() - start_) / 1000.0; }

double WebPlatform::now() { return clock_.now(realNow()); }

void WebPlatform::wait(double seconds) {
    // Input that has come and not yet been taken ends the wait before it starts.
    if (mishen_web_keys_waiting() > 0) return;
    show();
    if (!(seconds > 0)) return;
    // Whole milliseconds, rounded up: the wait never ends before its time
    // unless a key comes. While paused it lasts until one does.
    const double real = clock_.realSecondsFor(seconds);
    const double milliseconds = std::ceil(std::min(real, longestSleep) * 1000.0);
    mishen_web_sleep(int(milliseconds));
}

double WebPlatform::timeOfDay() { return mishen_web_time_of_day(); }

void WebPlatform::finish(int status) {
    show();
    mishen_web_stop(status);
}

}  // namespace mishen
