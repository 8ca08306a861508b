// Presenting: one 640 x 480 frame turned into shown colours.
#include <benchmark/benchmark.h>

#include <vector>

#include "display/Display.h"
#include "display/Rgb.h"

namespace {

void BM_FrameToRgb(benchmark::State& state) {
    mishen::Display display;
    display.setGraphicsMode();
    // Every attribute present, in runs of different lengths.
    for (int y = 0; y < mishen::screenHeight; y += 3)
        display.fillBox(0, float(y), 639, float(y + 2), (y / 3) % 16);
    for (int x = 0; x < mishen::screenWidth; x += 7) display.drawLine(float(x), 0, float(x), 479, (x / 7) % 16);
    std::vector<mishen::Argb> frame(std::size_t(mishen::screenWidth) * mishen::screenHeight);
    for (auto _ : state) {
        mishen::toRgb(display, frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * mishen::screenWidth * mishen::screenHeight);
}
BENCHMARK(BM_FrameToRgb)->Unit(benchmark::kMicrosecond);

}  // namespace
