// The frame loop: what every platform does with the lesson, frame by frame.
// It hands the presses that came to the classroom's rules, steps the program
// at the lesson's time, shows the picture, and sleeps until the program's
// next moment or the next press. The desktop window and the headless platform
// run frames() themselves; the page runs one frame() per animation frame.
#pragma once

#include "system/LessonContext.h"

namespace mishen {

class Classroom;
class Display;
class KeyQueue;
class Platform;

// A program that the platform steps: the whole lesson, or one screen of it.
class SteppedProgram {
public:
    virtual ~SteppedProgram() = default;
    // Runs at the lesson time until the program waits again or ends.
    virtual StepResult step(double lessonNow) = 0;
    virtual KeyQueue& keys() = 0;
    virtual const Display& display() const = 0;
};

// How a run of frames ended.
struct FramesEnd {
    bool closed = false;  // the platform stopped it (the window closed, the script ran out)
    int status = 0;       // the program's exit status, when it ended by itself
};

// What one frame came to.
struct Frame {
    bool closed = false;  // the platform stopped the program before its step
    StepResult step;      // else how the step left the program
    bool goesOn() const { return !closed && !step.done; }
};

Frame frame(SteppedProgram& program, Platform& platform, Classroom& classroom);

// Frames until the program ends or the platform stops it.
FramesEnd frames(SteppedProgram& program, Platform& platform, Classroom& classroom);

}  // namespace mishen
