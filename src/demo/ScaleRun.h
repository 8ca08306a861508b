// The demonstration's second world, at the problem's own scale: the pupil
// aims (by steps or by typing the angle), sets the shell's speed, fires bomb
// and shell at the same moment and watches both fall alike, with the line of
// sight, the path without gravity, the marks of every second and the result
// in metres and seconds. F3 goes over to the lesson's world.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "demo/ScaleWorld.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "problem/Problem.h"
#include "system/Task.h"

namespace mishen {

class LessonContext;

// How a world's run ended: Esc leaves the demonstration, F3 goes to the other world.
enum class WorldEnd { leave, switchWorld };

// The demonstration's two worlds; a problem other than the lesson's own opens
// in its own world.
enum class DemoWorld { lesson, problem };
DemoWorld openingWorld(const Problem& problem);

// One run in the problem's world, from its set-up to Esc or F3.
class ScaleRun {
public:
    static constexpr double framesPerSecond = 60;
    static constexpr int shotsKept = 3;  // the paths of the last three shots stay

    // The barrel starts at 30° unless the caller aims it (a pupil's own angle), in tenths of a degree.
    ScaleRun(Display& display, LessonContext& context, const Problem& problem = lessonProblem,
             int aimTenths = 300);

    Task<WorldEnd> run();

    // One key and what it asks for; empty while the run goes on.
    std::optional<WorldEnd> takeKey(const std::string& key);
    // Draws the whole picture as it is at the lesson's time now.
    void draw();
    // While a shot is in flight or its bursts still show.
    bool animating() const;

    const SceneScale& scale() const { return scale_; }
    int aimTenths() const { return aimTenths_; }
    // V0 of the next shot, m/s.
    int shellSpeed() const { return shellSpeed_; }
    // The angle being typed ("34.", "7"), empty when none is.
    const std::string& typedAngle() const { return typedAngle_; }
    // The latest shot's end, once its flights are over.
    std::optional<ShotResult> finishedResult() const;

private:
    struct FiredShot {
        Shot shot;
        ShotResult result;
        double firedAt = 0;  // lesson time of the Enter
    };

    void aim(int tenths);
    void changeSpeed(int step);
    // A key of the angle being typed: true when it was one.
    bool typeAngle(const std::string& key);
    void fire();
    double flightTime(const FiredShot& fired) const;  // seconds since firing, held at the flights' end
    void drawShot(const FiredShot& fired, int age, double t);
    void drawCurrent(const FiredShot& fired, double t, double sinceFiring);
    void drawTexts(double t);
    void drawAimLine();
    void point(const WorldPoint& p, int colour);
    void line(const WorldPoint& a, const WorldPoint& b, int colour, std::uint16_t mask = 0xFFFF);

    Display& display_;
    LessonContext& context_;
    Problem problem_;
    SceneScale scale_;
    DemoImages images_;
    Image backdrop_;
    int aimTenths_ = 300;
    int shellSpeed_;
    std::string typedAngle_;
    std::deque<FiredShot> shots_;  // oldest first; the last is the current shot
    double now_ = 0;               // the lesson's time at the last look
};

// Runs the demonstration from the world the problem opens in, each world's
// run after the other on F3, until Esc. lessonWorldRun sets up and runs one
// run of the lesson's world and tells how it ended.
Task<> runDemonstrationWorlds(Display& display, LessonContext& context, Problem problem,
                              std::function<Task<WorldEnd>()> lessonWorldRun);

}  // namespace mishen
