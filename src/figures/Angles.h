// Degrees to radians as the lesson's drawings turn. Two factors one unit in
// the last place apart: the figure language's and that of the shell's paths.
// Every picture depends on its own to the pixel.
#pragma once

namespace mishen {

// The float nearest pi/180 (bit pattern 3C8EFA35): the turns of figure strings.
inline constexpr float figureRadiansPerDegree = 0.0174532924f;

// One unit in the last place above it (bit pattern 3C8EFA36): the angles of
// the shell's (and the bomb's) motion, in the short statement's diagram and in
// the demonstration's model and aim.
inline constexpr float trajectoryRadiansPerDegree = 0.017453294f;

}  // namespace mishen
