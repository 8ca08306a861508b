// Speed of the display's hot operations: pixels, lines, circles, boxes and
// clearing, flood fills, image capture and exclusive-or put, and text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "display/Display.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

struct Point {
    float x, y;
};

// The fixed seed gives a benchmark the same points on every run, so that its timings can be
// compared. Callers build the points before their timed loop, which keeps the random generator out
// of the measurement.
std::vector<Point> randomPoints(std::size_t n, float xMax, float yMax, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, xMax), y(0, yMax);
    std::vector<Point> points(n);
    for (Point& p : points) p = Point{x(random), y(random)};
    return points;
}

// Points spread over the range given (the whole screen, or a small patch).
void BM_SetPixel(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    const auto points = randomPoints(4096, float(state.range(0)), float(state.range(1)), 1);
    std::size_t i = 0;
    for (auto _ : state) {
        // 4096 is a power of two, so the mask wraps the index: after point 4095 comes point 0
        // again, without a division in the timed loop.
        const Point& p = points[i++ & 4095];
        display.setPixel(p.x, p.y, 12);
    }
    // The raster counts as used, so the compiler may not drop the drawing as work without a
    // result.
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
// Each pair is the largest x and y: first the whole 640 x 480 screen, then a patch of 64 x 64.
BENCHMARK(BM_SetPixel)->Args({639, 479})->Args({63, 63});

void BM_LineRandomEnds(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    const auto points = randomPoints(4096, 639, 479, 2);
    double pixels = 0;
    // A line's length in pixels is taken as the longer of its two spans plus one: from (0, 0) to
    // (10, 4) it is 11. The pairs are the ones the timed loop draws, 2048 in all, so the average
    // lets the time per line be turned into a time per pixel.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        pixels += static_cast<double>(
            1 + std::max(std::abs(std::lround(points[i].x) - std::lround(points[i + 1].x)),
                         std::abs(std::lround(points[i].y) - std::lround(points[i + 1].y))));
    state.counters["pixels_per_line"] = pixels / double(points.size() / 2);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& a = points[i & 4095];
        const Point& b = points[(i + 1) & 4095];
        i += 2;
        // i has already moved on by two, so the colours run 2, 4 and so on to 14, then 0: even
        // ones only.
        display.drawLine(a.x, a.y, b.x, b.y, int(i & 15));
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineRandomEnds);

void BM_LineRandomEndsDashed(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    // Same count, ranges and seed as in BM_LineRandomEnds, hence the same lines in the same
    // colours. The two results differ only by what the pattern argument costs; change both
    // together.
    const auto points = randomPoints(4096, 639, 479, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& a = points[i & 4095];
        const Point& b = points[(i + 1) & 4095];
        i += 2;
        display.drawLine(a.x, a.y, b.x, b.y, int(i & 15), 0xFF00);
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineRandomEndsDashed);

void BM_CircleRadius50(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    // With 50 added below, centres lie from 50 to 589 across and 50 to 429 down, so a circle of
    // radius 50 stays within 0 to 639 and 0 to 479 and none is cut off by the edge.
    const auto centres = randomPoints(1024, 539, 379, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& c = centres[i++ & 1023];
        display.drawCircle(c.x + 50, c.y + 50, 50, int(i & 15));
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CircleRadius50);

void BM_FillBoxWholeScreen(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    int colour = 0;
    // The colour goes round from 0 to 15, so each pass writes a value different from the one
    // already there.
    for (auto _ : state) display.fillBox(0, 0, 639, 479, (colour++) & 15);
    benchmark::DoNotOptimize(display.pixels());
    // Counted as one byte for each pixel, as in BM_ClearScreen, so the two rates can be set side
    // by side.
    state.SetBytesProcessed(state.iterations() * screenWidth * screenHeight);
}
BENCHMARK(BM_FillBoxWholeScreen);

void BM_ClearScreen(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    for (auto _ : state) {
        display.clearScreen();
        benchmark::DoNotOptimize(display.pixels());
    }
    state.SetBytesProcessed(state.iterations() * screenWidth * screenHeight);
}
BENCHMARK(BM_ClearScreen);

// Inside a 202 x 202 outline of colour 15, alternating two fill colours so that
// every fill repaints all 200 x 200 pixels.
void BM_FloodFillSquare200(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    // The corners at 100 and 301 leave 101 to 300 inside, which is the 200 x 200 counted below.
    // The fill starts within it, at (200, 200).
    display.drawBox(100, 100, 301, 301, 15);
    int turn = 0;
    for (auto _ : state) display.floodFill(200, 200, 1 + (turn++ & 1), 15);
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_FloodFillSquare200);

void BM_FloodFillWholeScreen(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    int turn = 0;
    // The colours alternate 1, 2, 1, so a fill never meets a screen already in its own colour.
    for (auto _ : state) display.floodFill(320, 240, 1 + (turn++ & 1));
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations() * screenWidth * screenHeight);
}
BENCHMARK(BM_FloodFillWholeScreen);

// An 11 x 16 capture (the bomb's size) and one exclusive-or put of it.
void BM_CaptureAndXorPut11x16(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    // A circle in colour 8 filled with 7 up to that outline, so that the captured rectangle holds
    // a picture and not only background.
    display.drawCircle(550, 120, 10, 8);
    display.floodFill(550, 120, 7, 8);
    int x = 0;
    for (auto _ : state) {
        const Image image = display.captureImage(545, 114, 555, 129);
        // The put goes to columns starting from 100 to 355 at row 300, well away from the source
        // at rows 114 to 129, so every capture reads the same picture. One item is a capture and a
        // put together.
        display.putImage(float(100 + (x++ & 255)), 300, image, PutMode::exclusiveOr);
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureAndXorPut11x16);

void BM_Text10Characters(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    for (auto _ : state) {
        // Set again on every pass, so the text lands on the same cells each time; the cost of
        // setting it is part of the result.
        display.setTextPosition(12, 30);
        display.printText("L = 4230 m", false);
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Text10Characters);

// A Russian key line from the catalogue, 58 cells of code page bytes.
void BM_TextMenuKeyLine(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    // Looked up once before the loop, so only the printing is timed. An item here is the whole
    // line, so compare with BM_Text10Characters by cell, 58 against 10.
    const std::string_view line = screenText(Message::menuKeys);
    for (auto _ : state) {
        display.setTextPosition(1, 13);
        display.printText(line, false);
    }
    benchmark::DoNotOptimize(display.pixels());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextMenuKeyLine);

}  // namespace
}  // namespace mishen
