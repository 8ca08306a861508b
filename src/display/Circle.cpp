// Circles, ellipses and arcs. The outline is the union of two chains: where it
// runs flatter than 45 degrees one pixel per column, where steeper one per row,
// each rounded to the nearest pixel; with the chains overlapping a little past
// the 45-degree point the outline is 8-connected, so a fill inside cannot leak.
#include <algorithm>
#include <cmath>

#include "display/Display.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

constexpr double twoPi = 6.283185307179586;
constexpr double offsetLimit = 16777216.0;  // 2^24: keeps centre + offset within int

int roundMagnitude(double v) { return int(std::min(std::floor(v + 0.5), offsetLimit)); }

// Offsets from the centre in the screen's sense (y down) for an arc's test.
struct ArcRange {
    double start = 0;  // radians in [0, 2 pi)
    double span = 0;   // counter-clockwise extent from start
    bool contains(int dx, int dy) const {
        double t = std::atan2(double(-dy), double(dx)) - start;
        if (t < 0) t += twoPi;
        if (t < 0) t += twoPi;
        return t <= span;
    }
};

double normaliseAngle(double a) {
    a = std::fmod(a, twoPi);
    return a < 0 ? a + twoPi : a;
}

// One chain of a quadrant: for t = from..to the offset across,
// across * sqrt(1 - t^2 / along^2), rounded to the nearest whole number (a half
// upwards). Each step stands alone, so the steps overlap in the processor.
template <class Plot>
void quadrantChain(double along, double across, int from, int to, Plot plot) {
    const double across2 = across * across;
    const double ratio = along > 0 ? across2 / (along * along) : 0;
    for (int t = from; t <= to; ++t) {
        const double value = across2 - double(t) * double(t) * ratio;
        plot(t, value > 0 ? int(std::sqrt(value) + 0.5) : 0);
    }
}

// The offsets from `centre` that can reach [lo, hi]: nearest and farthest.
int nearestOffset(int centre, int lo, int hi) {
    return centre < lo ? lo - centre : centre > hi ? centre - hi : 0;
}
int farthestOffset(int centre, int lo, int hi) {
    return std::max(std::abs(centre - lo), std::abs(centre - hi));
}

}  // namespace

void Display::rasterEllipse(int cx, int cy, double a, double b, const ArcAngles* arc, std::uint8_t colour) {
    const ClipRect& v = viewport_;
    const int ra = roundMagnitude(a), rb = roundMagnitude(b);
    const bool inside = cx - ra >= v.x1 && cx + ra <= v.x2 && cy - rb >= v.y1 && cy + rb <= v.y2;

    ArcRange range;
    if (arc) {
        const double s = arc->start, e = arc->end;
        range.start = normaliseAngle(s);
        range.span = e - s >= twoPi - 1e-6 ? twoPi : normaliseAngle(e - s);
    }
    const bool partial = arc && range.span < twoPi;

    // The 45-degree point of the quadrant, where the slope of the outline is 1;
    // each chain runs one step past it so that the two overlap.
    const double diagonal = std::sqrt(a * a + b * b);
    const double x45 = diagonal > 0 ? a * a / diagonal : 0, y45 = diagonal > 0 ? b * b / diagonal : 0;
    const int xEnd = std::min(int(std::min(std::floor(x45), offsetLimit)) + 1, ra);
    const int yEnd = std::min(int(std::min(std::floor(y45), offsetLimit)) + 1, rb);

    if (inside && !partial) {
        auto plot4 = [&](int dx, int dy) {
            std::uint8_t* up = rowAt(cy - dy) + cx;
            std::uint8_t* down = rowAt(cy + dy) + cx;
            up[-dx] = up[dx] = down[-dx] = down[dx] = colour;
        };
        if (a == b) {  // a circle: the two chains are mirror images
            quadrantChain(a, b, 0, xEnd, [&](int t, int u) {
                plot4(t, u);
                plot4(u, t);
            });
        } else {
            quadrantChain(a, b, 0, xEnd, plot4);
            quadrantChain(b, a, 0, yEnd, [&](int dy, int dx) { plot4(dx, dy); });
        }
    } else {
        auto plot = [&](int dx, int dy) {
            const int x = cx + dx, y = cy + dy;
            if (!v.contains(x, y)) return;
            if (partial && !range.contains(dx, dy)) return;
            rowAt(y)[x] = colour;
        };
        auto plot4 = [&](int dx, int dy) {
            plot(dx, dy);
            plot(-dx, dy);
            plot(dx, -dy);
            plot(-dx, -dy);
        };
        // Only the offsets that can land in the viewport are visited.
        quadrantChain(a, b, nearestOffset(cx, v.x1, v.x2), std::min(xEnd, farthestOffset(cx, v.x1, v.x2)),
                      plot4);
        quadrantChain(b, a, nearestOffset(cy, v.y1, v.y2), std::min(yEnd, farthestOffset(cy, v.y1, v.y2)),
                      [&](int dy, int dx) { plot4(dx, dy); });
    }

    if (partial) {
        // The arc's end pixels: where the rays at the two angles meet the outline.
        for (const double angle : {double(arc->start), double(arc->end)}) {
            const double c = std::cos(angle), s = std::sin(angle);
            const double across = a > 0 ? c * c / (a * a) : (c != 0 ? INFINITY : 0);
            const double along = b > 0 ? s * s / (b * b) : (s != 0 ? INFINITY : 0);
            const double sum = across + along;
            const double t = sum > 0 && std::isfinite(sum) ? 1.0 / std::sqrt(sum) : 0;
            const double ex = t * c, ey = -t * s;
            const int dx = ex < 0 ? -roundMagnitude(-ex) : roundMagnitude(ex);
            const int dy = ey < 0 ? -roundMagnitude(-ey) : roundMagnitude(ey);
            if (v.contains(cx + dx, cy + dy)) rowAt(cy + dy)[cx + dx] = colour;
        }
    }
}

void Display::drawCircleAt(float x, float y, float radius, Colour colour, const ArcAngles* arc,
                           float aspect) {
    if (!(radius >= 0) || !(aspect >= 0) || !std::isfinite(aspect)) stopProgram(illegalFunctionCall);
    if (arc && (!std::isfinite(arc->start) || !std::isfinite(arc->end))) stopProgram(illegalFunctionCall);
    const int cx = mapX(x), cy = mapY(y);
    const auto c = std::uint8_t(resolveColour(colour));
    double r = radius;
    if (windowOn_) r *= std::fabs((screenWidth - 1) / (double(windowX2_) - windowX1_));
    r = std::min(r, offsetLimit);
    double a = r, b = r;
    if (aspect < 1)
        b = r * aspect;
    else if (aspect > 1)
        a = r / aspect;
    pen_.colour = c;
    rasterEllipse(cx, cy, a, b, arc, c);
    movePen(cx, cy);
    touch();
}

void Display::drawCircle(float x, float y, float radius, Colour colour, float aspect) {
    drawCircleAt(x, y, radius, colour, nullptr, aspect);
}

void Display::drawCircle(float x, float y, float radius, Colour colour, ArcAngles arc, float aspect) {
    drawCircleAt(x, y, radius, colour, &arc, aspect);
}

}  // namespace mishen
