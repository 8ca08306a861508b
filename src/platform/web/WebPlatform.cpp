// The browser platform's program side: the raster through the palette into
// RGBA for the canvas and its text grid as UTF-8 for the page, the page's key
// presses (WebKeys) through the classroom's rules, and the frames the page's
// timers run. The page side is web_platform.js beside this file.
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

#include "display/Display.h"
#include "display/Printable.h"
#include "platform/controls/KeyHelp.h"
#include "platform/controls/ScreenKeyRepeat.h"
#include "platform/controls/StatePlate.h"
#include "platform/present/Rgb.h"
#include "platform/web/PageAddress.h"
#include "platform/web/WebKeys.h"
#include "texts/Texts.h"

extern "C" {
void mishen_web_start(const char* keyTable, double firstRepeat, double repeatsPerSecond);
void mishen_web_stop(int status);
int mishen_web_next_key();
int mishen_web_keys_waiting();
void mishen_web_schedule(int milliseconds);
void mishen_web_put(const void* pixels, int firstRow, int rows, int firstColumn, int columns);
void mishen_web_shown();
void mishen_web_text(const char* text);
void mishen_web_announce(const char* text);
void mishen_web_keys_offered(const char* keySet);
void mishen_web_clock(int paused, double speed, const char* status, const char* plate);
void mishen_web_plate(const void* pixels, int width, int height);
void mishen_web_help(const char* lines);
double mishen_web_time_of_day();
int mishen_web_page_query(char* buffer, int size);
int mishen_web_browser_language(char* buffer, int size);
void mishen_web_page_options(int wholeFactorsOnly);
void mishen_web_language(const char* code);
}

namespace {

// The platform whose frames the page's timer runs.
mishen::WebPlatform* running = nullptr;

}  // namespace

// The page's timer: the next frame is due, or a key has come.
extern "C" EMSCRIPTEN_KEEPALIVE void mishen_web_frame() {
    if (running) running->frame();
}

namespace mishen {
namespace {

// The longest the page waits for a frame the lesson asks for; a longer wait is several.
constexpr double longestWait = 3600;

// ImageData wants the bytes R, G, B, A in memory: a little-endian word A B G R.
std::uint32_t canvasColour(const Rgb6& entry) {
    return 0xFF000000u | std::uint32_t(to8Bit(entry.b)) << 16 | std::uint32_t(to8Bit(entry.g)) << 8 |
           std::uint32_t(to8Bit(entry.r));
}

// A text the page gives: asked for its size, then copied.
std::string pageString(int (*give)(char*, int)) {
    const int size = give(nullptr, 0);
    if (size <= 1) return {};
    std::string text(std::size_t(size), '\0');
    give(text.data(), size);
    text.resize(std::size_t(size - 1));
    return text;
}

// The query part of the page's address, as the page gives it.
std::string pageQuery() { return pageString(mishen_web_page_query); }

}  // namespace

WebPlatform::WebPlatform()
    : frame_(std::size_t(screenWidth) * screenHeight, 0xFF000000u), start_(emscripten_get_now()) {
    mishen_web_start(pageKeyTable().c_str(), screenKeyRepeat::firstDelay, screenKeyRepeat::perSecond);
    // The page's address, read once: the page lays out the picture by it, and
    // the page's program takes its problem.
    query_ = pageQuery();
    address_ = readPageAddress(query_);
    // ?lang=, else the browser's language; read again in it, the refusal is said in it.
    const LanguageChoice language =
        chooseLanguage(address_.language, pageString(mishen_web_browser_language));
    setLanguage(language.language);
    address_ = readPageAddress(query_);
    // The page's own texts follow the lesson's language, from the start.
    toldLanguage_ = currentLanguage();
    mishen_web_language(std::string(languageCode(toldLanguage_)).c_str());
    // A language without a catalogue is said in the status line until the clock's state replaces it.
    if (!language.note.empty()) mishen_web_clock(0, 1, printableText(language.note).c_str(), "");
    mishen_web_page_options(address_.wholeFactorsOnly ? 1 : 0);
    tellHelp();
}

// The page's help on F1 lists the keys as the window's does.
void WebPlatform::tellHelp() {
    std::string help;
    for (const std::string& line : keyHelp(KeyHelpFor::page)) help += line + '\n';
    mishen_web_help(help.c_str());
}

void WebPlatform::tellLanguage() {
    toldLanguage_ = currentLanguage();
    address_ = readPageAddress(query_);
    mishen_web_language(std::string(languageCode(toldLanguage_)).c_str());
    tellHelp();
    languageChanged();
}

WebPlatform::~WebPlatform() {
    if (running == this) running = nullptr;
}

void WebPlatform::start(SteppedProgram& program, std::function<void(int)> ended) {
    program_ = &program;
    ended_ = std::move(ended);
    running = this;
    frame();
}

void WebPlatform::frame() {
    if (!program_) return;
    const Frame done = mishen::frame(*program_, *this, classroom_);
    if (!done.goesOn()) {
        finish(done.step.status);
        return;
    }
    // Keys already come run the next frame at once; otherwise it comes when
    // the lesson wants it, whole milliseconds rounded up, or with a key.
    if (mishen_web_keys_waiting() > 0) return mishen_web_schedule(0);
    if (!done.step.wakeAt) return mishen_web_schedule(-1);
    const double until = classroom_.clock().realMomentOf(*done.step.wakeAt, now());
    if (!std::isfinite(until)) return mishen_web_schedule(-1);
    mishen_web_schedule(int(std::ceil(std::clamp(until - now(), 0.0, longestWait) * 1000.0)));
}

void WebPlatform::present(const Display& display, const Classroom&) {
    // F6 on the title screen or the menu: the page's texts change with the picture.
    if (currentLanguage() != toldLanguage_) tellLanguage();
    if (shownDisplay_ != &display) {
        shown_.forget();
        changed_.forget();
        shownDisplay_ = &display;
    }
    show(display);
}

void WebPlatform::show(const Display& display) {
    if (shown_.holds(display)) return;
    shown_.note(display);
    showText(display);
    const std::vector<RowBand>& bands = changed_.update(display);
    if (bands.empty()) return;
    std::array<std::uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = canvasColour(display.palette()[i]);
    // Only the changed columns of the band's rows are converted and put: the
    // rest of the frame still holds what the canvas shows.
    for (const RowBand& band : bands) {
        const auto left = std::size_t(band.firstColumn);
        const auto right = std::size_t(band.lastColumn) + 1;
        for (int y = band.first; y <= band.last; ++y) {
            const std::uint8_t* in = display.row(y);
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
    const std::string text = classroom_.clock().plate();
    if (text == plateText_) return;
    plateText_ = text;
    const PlateImage plate = drawStatePlate(text, 1);
    std::vector<std::uint32_t> pixels(plate.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = canvasColour(defaultPalette()[plate.pixels[i] & 15u]);
    mishen_web_plate(pixels.data(), plate.width, plate.height);
}

void WebPlatform::showText(const Display& display) {
    if (display.textRevision() == shownTextRevision_) return;
    shownTextRevision_ = display.textRevision();
    std::string text;
    for (int row = 1; row <= textRows; ++row) {
        if (row > 1) text += '\n';
        text += display.printedLine(row);
    }
    if (text == shownText_) return;
    mishen_web_text(text.c_str());
    shownText_ = std::move(text);
}

void WebPlatform::announce(const std::string& utf8Text) { mishen_web_announce(utf8Text.c_str()); }

void WebPlatform::offerKeys(KeySet keys) {
    const char* name = keys == KeySet::problemWorld  ? "problemWorld"
                       : keys == KeySet::problemData ? "problemData"
                                                     : "common";
    mishen_web_keys_offered(name);
}

bool WebPlatform::pumpKeys(Classroom& classroom, KeyQueue& keys) {
    ClassroomRequests requests;
    for (int code = mishen_web_next_key(); code >= 0; code = mishen_web_next_key()) {
        const std::vector<std::string> typed = pageKeys(code);
        Press press{typed.empty() ? std::string() : typed.front(), pageControl(code), true, false};
        // The step's key while the lesson runs: the full stop it types.
        if (press.control == ClassroomControl::step) press.characters = ".";
        classroom.press(press, now(), keys, requests);
        // The keys after a step wait for the pass it runs: each step runs one.
        if (requests.stepped) break;
    }
    if (requests.clockChanged) {
        const LessonClock& clock = classroom.clock();
        mishen_web_clock(clock.paused() ? 1 : 0, clock.speed(), clock.status().c_str(),
                         clock.plate().c_str());
        showPlate();
    }
    return true;
}

double WebPlatform::now() { return (emscripten_get_now() - start_) / 1000.0; }

double WebPlatform::timeOfDay() { return mishen_web_time_of_day(); }

void WebPlatform::finish(int status) {
    program_ = nullptr;
    if (running == this) running = nullptr;
    mishen_web_stop(status);
    if (ended_) ended_(status);
}

}  // namespace mishen
