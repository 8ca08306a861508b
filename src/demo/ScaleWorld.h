// The demonstration at the problem's own scale: bomb and shell in metres and
// seconds under the problem's V0 and g, where each is at lesson time t (from
// the motion formulas, so the same at any pace), the scene's scale, how a
// shot ends and the result line that says so.
#pragma once

#include <string>

#include "problem/Problem.h"

namespace mishen {

// A point of the problem's world: metres from the gun's pivot, which stands
// at the level the bomb falls to; y up.
struct WorldPoint {
    double x = 0;
    double y = 0;
};

// Where the world lies on the screen: the gun's pivot where the lesson's
// scene has it, and a whole number of metres to a pixel.
struct SceneScale {
    static constexpr double pivotX = 50;
    static constexpr double pivotY = 420;
    double metresPerPixel = 1;

    double screenX(double x) const { return pivotX + x / metresPerPixel; }
    double screenY(double y) const { return pivotY - y / metresPerPixel; }
};

// The least whole metres per pixel at which the airship, L to the right of the
// gun and h above it, fits the scene with its image whole and clear of the
// key lines.
SceneScale sceneScaleFor(const Problem& problem);

// The airship's image around its bomb: the bomb hangs below the gondola, its
// centre this far below the image's top and right of its left edge, pixels.
inline constexpr double airshipBombDown = 61;
inline constexpr double airshipBombRight = 44;

// The images' half sizes in pixels (shell 7 x 7, bomb 11 x 25, each centred
// on its point): two images overlap while the centres are closer than the
// sums, across and up.
inline constexpr double shellHalfSize = 3.5;
inline constexpr double bombHalfWidth = 5.5;
inline constexpr double bombHalfHeight = 12.5;

// One shot: the barrel's angle and the problem it is fired in.
struct Shot {
    Problem problem;
    double alphaDegrees = 30;

    WorldPoint release() const { return {double(problem.distance), double(problem.height)}; }
    // The shell along the barrel as if there were no gravity.
    WorldPoint straightAt(double t) const;
    WorldPoint shellAt(double t) const;
    WorldPoint bombAt(double t) const;
    // From the shell to the bomb, m.
    double gapAt(double t) const;
    // When each reaches the gun's level again (the shell at once for a barrel
    // at or below the horizon).
    double bombLandTime() const;
    double shellLandTime() const;
};

enum class ShotEnd { hit, passedAbove, passedBelow, landed };

// How a shot ends: decided at the moment of firing, shown as lesson time reaches it.
struct ShotResult {
    ShotEnd end = ShotEnd::landed;
    double meetTime = 0;       // hit: the moment the gap is least while the images overlap
    double meetHeight = 0;     // hit: the bomb's height then, m
    double passHeight = 0;     // passed: the shell above the bomb (below: negative) at the bomb's vertical, m
    double bombLandTime = 0;   // not a hit: when the bomb reaches the ground
    double shellLandTime = 0;  // not a hit: when the shell does
    double shellLandX = 0;     // and how far from the gun, m

    // When the bomb's and the shell's flights stop, and the later of the two.
    double bombEndTime() const { return end == ShotEnd::hit ? meetTime : bombLandTime; }
    double shellEndTime() const { return end == ShotEnd::hit ? meetTime : shellLandTime; }
    double endTime() const { return bombEndTime() > shellEndTime() ? bombEndTime() : shellEndTime(); }
};

// A hit when the images overlap at the scene's scale while both are in the
// air; otherwise passed when the shell reaches the bomb's vertical while both
// are in the air, else both just land.
ShotResult shotResult(const Shot& shot, const SceneScale& scale);

// The result line in the problem's units (UTF-8), e.g.
// "ПОПАДАНИЕ: t=20.5 с, высота 827 м".
std::string resultLine(const ShotResult& result);

}  // namespace mishen
