// The three problem screens and the formula symbols drawn into their texts.
#pragma once

#include <string_view>

#include "display/Colour.h"
#include "system/Task.h"

namespace mishen {

class Display;
class LessonContext;
struct Problem;

// Figure strings of the two formula symbols.
inline constexpr std::string_view v0Symbol = "c15r2f2d4f3r2e3u4e2r2f2 bd4bl2 e2r1f2d1g2l1h2u1";
inline constexpr std::string_view alphaSymbol = "c15g8l2h2u2e2r2f6r2";

// Sets the anchor pixel in the given colour, then draws the symbol from it.
void placeSymbol(Display& display, std::string_view symbol, int x, int y, Colour anchorColour);

// Each screen with the lesson's own data, or with a problem's: its numbers
// take the places of the lesson's.
// Each ends when Enter is pressed.
Task<> showFullStatement(Display& display, LessonContext& context);
Task<> showFullStatement(Display& display, LessonContext& context, const Problem& problem);
Task<> showShortStatement(Display& display, LessonContext& context);
Task<> showShortStatement(Display& display, LessonContext& context, const Problem& problem);
Task<> showSolution(Display& display, LessonContext& context);
Task<> showSolution(Display& display, LessonContext& context, const Problem& problem);

// The data screen: the problem's four values edited in place. True when the
// teacher accepted them with Enter (`problem` then holds them), false after Esc
// (`problem` unchanged).
Task<bool> editProblem(Display& display, LessonContext& context, Problem& problem);

// The bomb's and the shell's paths as green dots on the short statement's diagram.
void plotTrajectories(Display& display, float k, float originX, float originY, float shellAngle,
                      float bombStartX, float bombStartY, float counterEnd);

}  // namespace mishen
