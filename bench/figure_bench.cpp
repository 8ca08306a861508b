// Speed of the figure interpreter on the strings the animation draws most:
// the title screen's star and the air burst's diameters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "display/Display.h"
#include "figures/Figure.h"

namespace mishen {
namespace {

void BM_FigureStar(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    for (auto _ : state) drawFigure(display, "S2NR5NF5ND5NG5NL5NH5NU5NE5");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FigureStar);

// The 91 strings of one air burst, built once as the demonstration builds them.
struct Burst {
    FigureVariable angle;
    std::string figure = "TA=" + makeValueRef(angle) + "NR25 NL25";
};

void BM_FigureBurstDiameter(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    FigureVariable scale(8.0f);
    drawFigure(display, "S=" + makeValueRef(scale));
    Burst burst;
    float angle = 0;
    for (auto _ : state) {
        burst.angle = angle;
        drawFigure(display, burst.figure);
        angle = angle >= 180 ? 0 : angle + 2;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FigureBurstDiameter);

void BM_FigureWholeBurst(benchmark::State& state) {
    Display display;
    display.setGraphicsMode();
    FigureVariable scale(8.0f);
    drawFigure(display, "S=" + makeValueRef(scale));
    Burst burst;
    for (auto _ : state) {
        for (int i = 0; i <= 180; i += 2) {
            burst.angle = static_cast<float>(i);
            drawFigure(display, burst.figure);
        }
    }
    state.SetItemsProcessed(state.iterations() * 91);
}
BENCHMARK(BM_FigureWholeBurst);

}  // namespace
}  // namespace mishen
