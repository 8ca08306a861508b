// Presenting: one 640 x 480 frame turned into shown colours; finding the rows
// that changed since the last refresh; one changed band scaled into a window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/Display.h"
#include "platform/present/ChangedRows.h"
#include "platform/present/Rgb.h"

namespace {

void BM_FrameToRgb(benchmark::State& state) {
    mishen::Display display;
    display.setGraphicsMode();
    // Every attribute present, in runs of different lengths.
    for (int y = 0; y < mishen::screenHeight; y += 3)
        display.fillBox(0, float(y), 639, float(y + 2), (y / 3) % 16);
    for (int x = 0; x < mishen::screenWidth; x += 7)
        display.drawLine(float(x), 0, float(x), 479, (x / 7) % 16);
    std::vector<mishen::Argb> frame(std::size_t(mishen::screenWidth) * mishen::screenHeight);
    for (auto _ : state) {
        mishen::toRgb(display, frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * mishen::screenWidth * mishen::screenHeight);
}
BENCHMARK(BM_FrameToRgb)->Unit(benchmark::kMicrosecond);

// A refresh of the demonstration: the airship (89 x 51) moved by one pixel and
// a readout rewritten, the rest as before.
void BM_ChangedRowsOfASmallChange(benchmark::State& state) {
    mishen::Display display;
    display.setGraphicsMode();
    display.fillBox(0, 0, 639, 479, 11);
    mishen::ChangedRows changed;
    changed.update(display);
    int x = 10;
    for (auto _ : state) {
        display.fillBox(float(x), 50, float(x + 88), 100, (x & 1) ? 1 : 9);
        display.fillBox(0, 16, 200, 31, (x & 1) ? 15 : 14);
        benchmark::DoNotOptimize(changed.update(display).size());
        x = x < 500 ? x + 1 : 10;
    }
}
BENCHMARK(BM_ChangedRowsOfASmallChange)->Unit(benchmark::kMicrosecond);

// The airship's rows (51) converted and doubled into a 1280-pixel-wide window.
void BM_BandIntoWindowAtScaleTwo(benchmark::State& state) {
    mishen::Display display;
    display.setGraphicsMode();
    for (int x = 0; x < mishen::screenWidth; x += 5)
        display.drawLine(float(x), 0, float(x), 479, (x / 5) % 16);
    const mishen::RowConverter converter(mishen::shownColours(display));
    constexpr int scale = 2, rows = 51, width = mishen::screenWidth * scale;
    std::vector<std::uint32_t> window(std::size_t(width) * rows * scale);
    for (auto _ : state) {
        for (int y = 0; y < rows; ++y) {
            std::uint32_t* out = window.data() + std::size_t(y) * scale * width;
            converter.convert(display.row(50 + y), mishen::screenWidth, scale, out);
            std::copy_n(out, width, out + width);
        }
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * rows * scale);
}
BENCHMARK(BM_BandIntoWindowAtScaleTwo)->Unit(benchmark::kMicrosecond);

}  // namespace
