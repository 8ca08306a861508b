// Fuzz target for drawFigure: any bytes are a figure string, drawn on a fresh
// display in graphics mode and then once more from the state it left. "="
// references may name the registered variables below or forged handles. The
// only way out besides a normal return is the program's own stop with
// "Illegal function call" or "Out of memory"; anything else aborts.
//
// Handles, in creation order (the seeds in corpus/ use them): the singles are
// 0..29, handles 30 and 31 belong to destroyed variables, the integers are 32..39.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "display/Display.h"
#include "display/ProgramStop.h"
#include "figures/Figure.h"

namespace {

using namespace mishen;

constexpr float inf = std::numeric_limits<float>::infinity();

const float singleValues[] = {
    0.0f,     1.0f,      -1.0f,   2.5f,    -0.5f,   3.5f,    64.4f,   90.0f,   120.0f,
    360.0f,   -360.0f,   361.0f,  8.0f,    255.0f,  256.0f,  32767.0f, -32768.0f, 32767.5f,
    -32768.5f, 1e9f,     -1e9f,   inf,     -inf,    std::numeric_limits<float>::quiet_NaN(), 1e-40f,
    50.0f,    420.0f,    3.0f,    64.0f,   432.0f,
};
const std::int16_t intValues[] = {-32768, 32767, 0, 3, 8, 360, -1, 255};

struct Variables {
    std::vector<std::unique_ptr<FigureVariable>> singles;
    std::vector<std::unique_ptr<FigureIntVariable>> integers;

    Variables() {
        for (float v : singleValues) singles.push_back(std::make_unique<FigureVariable>(v));
        auto doomed1 = std::make_unique<FigureVariable>(1.0f);
        auto doomed2 = std::make_unique<FigureIntVariable>(1);
        for (std::int16_t v : intValues) integers.push_back(std::make_unique<FigureIntVariable>(v));
    }  // the doomed two go here, after the integers took their handles
};

[[noreturn]] void failure(const char* what, const char* detail) {
    std::fprintf(stderr, "figure fuzz: %s: %s\n", what, detail);
    std::abort();
}

void drawChecked(Display& display, std::string_view figure) {
    try {
        drawFigure(display, figure);
    } catch (const ProgramStop& stop) {
        if (std::strcmp(stop.what(), illegalFunctionCall) != 0 && std::strcmp(stop.what(), outOfMemory) != 0)
            failure("unexpected stop", stop.what());
    } catch (const std::exception& e) {
        failure("unexpected exception", e.what());
    } catch (...) {
        failure("unexpected exception", "not a std::exception");
    }
    const FigurePen& pen = display.pen();
    if (pen.colour < 0 || pen.colour > 15) failure("pen state", "colour outside 0..15");
    if (pen.turn < 0 || pen.turn > 360) failure("pen state", "turn outside 0..360");
    if (!std::isfinite(pen.cosT) || !std::isfinite(pen.sinT)) failure("pen state", "turn not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Variables variables;
    std::string_view figure(reinterpret_cast<const char*>(data), size);
    Display display;
    display.setGraphicsMode();
    drawChecked(display, figure);
    drawChecked(display, figure);
    return 0;
}
