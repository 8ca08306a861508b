// A platform with no window for tests and tools: key presses come from a
// script, the clock is fake and moves only while the program waits, and
// nothing ever really sleeps. The script's delays run on that fake real
// time; the program's own time and waits run on the lesson's clock over it,
// which the script's classroom controls pause and slow down.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/Classroom.h"
#include "system/ClassroomControl.h"
#include "system/FrameLoop.h"
#include "system/LessonContext.h"
#include "system/Platform.h"
#include "system/Task.h"

namespace mishen {

// One task of the lesson as the program a platform steps: a screen or a pass
// of the demonstration on its own, for tests, tools and benchmarks.
template <class T>
class TaskProgram : public SteppedProgram {
public:
    TaskProgram(LessonContext& context, const Display& display, Task<T>& task)
        : context_(context), display_(display) {
        context_.start(task);
    }
    ~TaskProgram() override { context_.forget(); }
    TaskProgram(const TaskProgram&) = delete;
    TaskProgram& operator=(const TaskProgram&) = delete;
    StepResult step(double lessonNow) override { return context_.step(lessonNow); }
    KeyQueue& keys() override { return context_.keys(); }
    const Display& display() const override { return display_; }

private:
    LessonContext& context_;
    const Display& display_;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // --- the script, delivered in order ------------------------------------
    // A key that gives characters ("\r", "a", keys::up ...).
    HeadlessPlatform& type(const std::string& key);
    // A press that gives no character (a shift key alone).
    HeadlessPlatform& pressShift();
    // The following entries arrive only after this much fake real time.
    HeadlessPlatform& after(double seconds);
    // A classroom control, as a window's button gives it: the classroom's
    // rules carry it out and the program never sees it.
    HeadlessPlatform& control(ClassroomControl control);
    // Runs when the program next waits with every earlier key taken: the
    // picture is then what the program shows while it waits.
    HeadlessPlatform& then(std::function<void()> action);
    bool scriptDone() const { return script_.empty(); }

    // How long the program may go on waiting once the script is done, in fake
    // seconds, before its run is stopped.
    void setIdleLimit(double seconds) { idleSecondsLimit_ = seconds; }

    // --- running ---------------------------------------------------------------
    // Steps the program frame by frame until it ends, or until its script has
    // run out and it would only wait, or stop() (closed).
    FramesEnd run(SteppedProgram& program);
    // Ends the run at its next frame (an action's way to leave it).
    void stop() { exhausted_ = true; }
    // Steps the task until it ends and gives its value (an exception it ended
    // with is thrown here); none when the run stopped first, the task still
    // waiting.
    template <class T>
    std::optional<T> drive(LessonContext& context, const Display& display, Task<T> task) {
        {
            TaskProgram<T> program(context, display, task);
            run(program);
        }
        if (!task.done()) return std::nullopt;
        return task.result();
    }
    // The same for a task without a value: true when it ended.
    bool drive(LessonContext& context, const Display& display, Task<> task) {
        {
            TaskProgram<void> program(context, display, task);
            run(program);
        }
        if (!task.done()) return false;
        task.result();
        return true;
    }

    // --- Platform ----------------------------------------------------------
    double now() override { return now_; }
    bool pumpKeys(Classroom& classroom, KeyQueue& keys) override;
    void present(const Display& display, const Classroom& classroom) override;
    void wait(double untilReal) override;
    double timeOfDay() override { return startOfDay_ + now_; }
    // Kept, in order, for the tests to read: there is no page to tell.
    void announce(const std::string& utf8Text) override { announcements_.push_back(utf8Text); }

    void setTimeOfDay(double seconds) { startOfDay_ = seconds; }
    std::uint64_t presentCount() const { return presents_; }
    double totalWaited() const { return waited_; }
    double realNow() const { return now_; }
    // The lesson's time now, as the classroom's clock turns the platform's real time.
    double lessonNow() { return classroom_.lessonNow(now()); }
    const LessonClock& lessonClock() const { return classroom_.clock(); }
    Classroom& classroom() { return classroom_; }
    // The requests the script's controls made that are a window's (full
    // screen, snapshot, the help), in order: there is no window here.
    const std::vector<ClassroomControl>& windowControls() const { return windowControls_; }
    const std::vector<std::string>& announcements() const { return announcements_; }

private:
    struct Entry {
        enum class Kind { key, shift, delay, action, control } kind;
        std::string text;  // the characters of a key entry
        double seconds = 0;
        std::function<void()> run;
        ClassroomControl classroomControl = ClassroomControl::pause;
    };
    // The entry at the front can be taken now.
    bool frontReady() const;

    std::deque<Entry> script_;
    Classroom classroom_;
    const KeyQueue* keys_ = nullptr;  // the program's, as last pumped
    double now_ = 0;                  // fake real time
    std::vector<ClassroomControl> windowControls_;
    std::vector<std::string> announcements_;
    double readyAt_ = 0;    // a delay holds the script until this time
    bool holding_ = false;  // the delay at the front has been reached
    bool exhausted_ = false;
    bool stepped_ = false;  // the program has had a step in this run: actions may look at it
    double startOfDay_ = 12 * 3600.0;
    double waited_ = 0;
    std::uint64_t presents_ = 0;
    std::uint64_t lastRevision_ = ~std::uint64_t{0};
    double idleSince_ = -1;
    double idleSecondsLimit_ = 3600;
};

}  // namespace mishen
