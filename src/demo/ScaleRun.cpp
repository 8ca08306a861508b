// The problem's world on the screen: its set-up over the lesson's scene, the
// picture drawn afresh at each frame from the shots and the lesson's time
// (what lies outside the picture simply not drawn), the keys, and the turns
// between the two worlds.
#include "demo/ScaleRun.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "display/Colours.h"
#include "display/TextBox.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr double pathStep = 0.1;    // seconds between the points of a drawn path, at most
constexpr double pathPoints = 400;  // a long flight (a slow g, a steep barrel) gets this many
constexpr double burstSeconds = 1;  // a burst's rays show this long, then the crater stays
constexpr double flashSeconds = 0.5;
constexpr int lowestAim = 0;  // tenths of a degree: at or below the horizon the shell lands at once
constexpr int highestAim = 900;
constexpr int coarseAim = 5;
constexpr int fineAim = 1;
constexpr int coarseSpeed = 5;  // m/s a Left or Right
constexpr int fineSpeed = 1;    // ... with Shift
// A typed angle: up to two digits, then a point or a comma and one more.
constexpr std::size_t wholeDigits = 2;
constexpr std::size_t typedCells = 5;  // "+34.2" or the typing "34.2_"
// How far from its centre a landing's crater and rays reach, pixels: one
// beyond the picture by more is not drawn.
constexpr double burstReach = 100;
constexpr float bombCrater = 16;
constexpr float shellCrater = 8;
constexpr float airBurstScale = 8;

// The current shot bright, the older ones dimmer.
constexpr int pathColours[ScaleRun::shotsKept] = {white, lightGrey, darkGrey};
constexpr int sightColour = magenta;
constexpr int straightColour = yellow;
constexpr int markColour = brightRed;
// As bit patterns, four on and four off for the dashes, every other one for the dots.
constexpr std::uint16_t dashed = 0xF0F0;
constexpr std::uint16_t dotted = 0xAAAA;

// The key lines from column 30 to the screen's edge, over the lesson's; the
// heading centred within the info box's frame (pixels 5-190: columns 2-23);
// a shot's result centred on the bottom row.
constexpr TextBox keysBox{1, 30, textColumns - 29, 1, Align::left};
constexpr TextBox valueKeysBox{2, 30, textColumns - 29, 1, Align::left};
constexpr TextBox headingBox{1, 2, 22, 1, Align::centre};
constexpr TextBox resultBox{textRows, 1, textColumns, 1, Align::centre};
constexpr int readoutColumn = 2;

// Text already as wide as the field comes back whole, never cut; "12.5" in a field of 8 gets four
// spaces before it.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The typed angle in tenths of a degree; none without a digit.
std::optional<int> typedTenths(const std::string& typed) {
    int whole = 0;
    int tenths = 0;
    bool digits = false;
    bool afterPoint = false;
    for (const char c : typed) {
        if (!isDigit(c)) {
            afterPoint = true;
        } else if (afterPoint) {
            tenths = c - '0';
            digits = true;
        } else {
            whole = whole * 10 + (c - '0');
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    return whole * 10 + tenths;
}

// The image put only where it lies wholly within the picture: a shell beyond
// its edges is simply not drawn.
void putWithin(Display& display, double x, double y, const Image& image) {
    const double left = std::round(x), top = std::round(y);
    if (left < 0 || top < 0 || left + image.width > screenWidth || top + image.height > screenHeight) return;
    display.putImage(float(left), float(top), image, PutMode::replace);
}

void printAt(Display& display, int row, int column, std::string_view text, int colour) {
    display.setTextColor(colour);
    display.setTextPosition(row, column);
    display.printText(text, false);
}

void printInBox(Display& display, std::string_view text, const TextBox& box, int colour) {
    display.setTextColor(colour);
    printInBox(display, text, box);
}

// A bomb image built over the sky from the lesson's three parts, put around its centre.
void putBomb(Display& display, const DemoImages& images, double x, double y) {
    // The parts span top-9 to top+15, whose middle is top+3, hence the 3 taken off: for y = 100
    // the body starts at 97 and the bomb covers 88 to 112.
    const auto top = float(y - 3);  // the body's top: the parts reach 9 above it and 15 below
    const auto fx = float(x);
    display.putImage(fx - 5, top - 9, images.bombTailImage, PutMode::replace);
    display.putImage(fx - 2, top - 3, images.bombNeckImage, PutMode::replace);
    display.putImage(fx - 5, top, images.bombBodyImage, PutMode::replace);
}

}  // namespace

DemoWorld openingWorld(const Problem& problem) {
    return problem == lessonProblem ? DemoWorld::lesson : DemoWorld::problem;
}

ScaleRun::ScaleRun(Display& display, LessonContext& context, const Problem& problem, int aimTenths)
    : display_(display),
      context_(context),
      problem_(problem),
      scale_(sceneScaleFor(problem)),
      aimTenths_(std::clamp(aimTenths, 0, 900)),
      shellSpeed_(problem.shellSpeed) {
    display_.clearScreen();
    display_.setGraphicsMode();
    setScenePalette(display_);
    display_.setWindow(0, 0, 639, 479);
    buildImages(display_, images_);
    // The lesson's shell image has the ground behind it; this one has the sky
    // it flies in.
    display_.fillBox(0, 0, 20, 20, brightCyan);
    display_.drawCircle(10, 10, 3, darkGrey);
    display_.floodFill(10, 10, lightGrey, darkGrey);
    images_.shellImage = display_.captureImage(7, 7, 13, 13);
    display_.clearScreen();
    drawBackdrop(display_);
    backdrop_ = display_.captureImage(0, 0, 639, 479);
    now_ = context_.now();
}

Task<WorldEnd> ScaleRun::run() {
    // The page offers this world's own keys (V0, the digits) while it is shown.
    const OfferedKeys offered(context_, KeySet::problemWorld);
    for (;;) {
        now_ = context_.now();
        draw();
        std::string key;
        if (animating()) {
            co_await context_.pause(1.0 / framesPerSecond);
            key = context_.pollKey();
        } else {
            key = co_await context_.key();
        }
        now_ = context_.now();
        if (const auto end = takeKey(key)) co_return *end;
    }
}

std::optional<WorldEnd> ScaleRun::takeKey(const std::string& key) {
    if (typeAngle(key)) return std::nullopt;
    if (key == keys::escape) return WorldEnd::leave;
    if (key == keys::f3) return WorldEnd::switchWorld;
    if (key == keys::up) aim(coarseAim);
    if (key == keys::down) aim(-coarseAim);
    if (key == keys::shiftUp) aim(fineAim);
    if (key == keys::shiftDown) aim(-fineAim);
    if (key == keys::left) changeSpeed(-coarseSpeed);
    if (key == keys::right) changeSpeed(coarseSpeed);
    if (key == keys::shiftLeft) changeSpeed(-fineSpeed);
    if (key == keys::shiftRight) changeSpeed(fineSpeed);
    if (key == keys::enter && !animating()) fire();
    return std::nullopt;
}

// Digits and one point or comma type an angle; Enter sets the barrel to it
// (the next Enter fires), Backspace takes back a character, Esc drops it, and
// any other key drops it and acts as it always does.
bool ScaleRun::typeAngle(const std::string& key) {
    if (key.empty()) return false;  // a frame with no key
    if (key.size() == 1 && (isDigit(key[0]) || key[0] == '.' || key[0] == ',')) {
        const std::size_t point = typedAngle_.find('.');
        const bool hasPoint = point != std::string::npos;
        if (key[0] != '.' && key[0] != ',') {
            const std::size_t digitsInPart = hasPoint ? typedAngle_.size() - point - 1 : typedAngle_.size();
            if (digitsInPart < (hasPoint ? 1 : wholeDigits)) typedAngle_ += key[0];
        } else if (!hasPoint) {
            typedAngle_ += '.';
        }
        return true;
    }
    if (typedAngle_.empty()) return false;
    if (key == keys::backspace) {
        typedAngle_.pop_back();
        return true;
    }
    if (key == keys::escape) {
        typedAngle_.clear();
        return true;
    }
    const std::optional<int> tenths = typedTenths(typedAngle_);
    typedAngle_.clear();
    if (key != keys::enter) return false;
    if (tenths) aimTenths_ = std::clamp(*tenths, lowestAim, highestAim);
    return true;
}

// Steps past a limit stop at it: from 898 a coarse step up gives 900, and the next one down 895.
void ScaleRun::aim(int tenths) { aimTenths_ = std::clamp(aimTenths_ + tenths, lowestAim, highestAim); }

void ScaleRun::changeSpeed(int step) {
    const ProblemFieldInfo& range = fieldInfo(ProblemField::shellSpeed);
    shellSpeed_ = std::clamp(shellSpeed_ + step, range.least, range.most);
}

void ScaleRun::fire() {
    FiredShot fired;
    Problem flown = problem_;
    flown.shellSpeed = shellSpeed_;
    fired.shot = Shot{flown, aimTenths_ / 10.0};
    fired.result = shotResult(fired.shot);
    fired.firedAt = now_;
    shots_.push_back(fired);
    if (shots_.size() > std::size_t(shotsKept)) shots_.pop_front();
}

bool ScaleRun::animating() const {
    if (shots_.empty()) return false;
    const FiredShot& current = shots_.back();
    // The extra second keeps frames coming while the last burst shows: a shot ending at 6 s
    // animates until 7 s.
    return now_ - current.firedAt < current.result.endTime() + burstSeconds;
}

std::optional<ShotResult> ScaleRun::finishedResult() const {
    if (shots_.empty()) return std::nullopt;
    const FiredShot& current = shots_.back();
    // The result is ready at the end of the flight, a second before animating() turns false, so
    // its line appears together with the burst.
    if (now_ - current.firedAt < current.result.endTime()) return std::nullopt;
    return current.result;
}

double ScaleRun::flightTime(const FiredShot& fired) const {
    // Older shots are held at their end time and so are drawn complete.
    return std::clamp(now_ - fired.firedAt, 0.0, fired.result.endTime());
}

void ScaleRun::point(const WorldPoint& p, int colour) {
    const auto x = float(scale_.screenX(p.x));
    const auto y = float(scale_.screenY(p.y));
    display_.fillBox(x - 1, y - 1, x + 1, y + 1, colour);
}

void ScaleRun::line(const WorldPoint& a, const WorldPoint& b, int colour, std::uint16_t mask) {
    display_.drawLine(float(scale_.screenX(a.x)), float(scale_.screenY(a.y)), float(scale_.screenX(b.x)),
                      float(scale_.screenY(b.y)), colour, mask);
}

void ScaleRun::draw() {
    display_.clearScreen();
    display_.putImage(0, 0, backdrop_, PutMode::replace);

    const auto count = int(shots_.size());
    for (int i = 0; i < count; ++i) {
        const FiredShot& fired = shots_[std::size_t(i)];
        drawShot(fired, count - 1 - i, flightTime(fired));
    }
    drawGunAt(display_, float(aimTenths_) / 10);

    const WorldPoint release = Shot{problem_}.release();
    const double releaseX = scale_.screenX(release.x);
    const double releaseY = scale_.screenY(release.y);
    display_.putImage(float(releaseX - airshipBombRight), float(releaseY - airshipBombDown),
                      images_.airshipImage, PutMode::replace);

    const bool flying = animating();
    const double t = flying ? flightTime(shots_.back()) : 0;
    if (!flying) putBomb(display_, images_, releaseX, releaseY);
    if (flying) drawCurrent(shots_.back(), t, now_ - shots_.back().firedAt);
    drawTexts(shots_.empty() ? 0 : flightTime(shots_.back()));
}

// A shot's paths and craters; the current shot (age 0) also its line of
// sight, its path without gravity and the marks of every second.
void ScaleRun::drawShot(const FiredShot& fired, int age, double t) {
    const Shot& shot = fired.shot;
    const ShotResult& result = fired.result;
    const int colour = pathColours[age];
    const double shellT = std::min(t, result.shellEndTime());
    const double bombT = std::min(t, result.bombEndTime());

    if (age == 0) {
        // The line of sight over the path without gravity: its gaps show how
        // near the two run.
        line({0, 0}, shot.straightAt(shellT), straightColour);
        line({0, 0}, shot.release(), sightColour, dashed);
        for (double k = 1; k <= shellT; k += 1) line(shot.straightAt(k), shot.shellAt(k), markColour, dotted);
    }
    const double step = std::max(pathStep, result.shellEndTime() / pathPoints);
    WorldPoint from = shot.shellAt(0);
    for (int k = 1; (k - 1) * step < shellT; ++k) {
        const WorldPoint to = shot.shellAt(std::min(k * step, shellT));
        line(from, to, colour);
        from = to;
    }
    line(shot.release(), shot.bombAt(bombT), colour);
    if (age == 0) {
        for (double k = 1; k <= shellT; k += 1) {
            point(shot.straightAt(k), straightColour);
            point(shot.shellAt(k), markColour);
        }
        for (double k = 1; k <= bombT; k += 1) point(shot.bombAt(k), markColour);
    }

    if (result.end == ShotEnd::hit) return;
    const double sinceFiring = now_ - fired.firedAt;
    const auto landing = [&](double x, double at, float size) {
        if (sinceFiring < at || at > longestFlight) return;
        const double column = scale_.screenX(x);
        if (column < -burstReach || column > screenWidth - 1 + burstReach) return;
        const auto sx = float(column);
        if (age == 0 && sinceFiring < at + burstSeconds)
            drawGroundBurst(display_, sx, size);
        else
            drawCrater(display_, sx, size);
    };
    landing(double(shot.problem.distance), result.bombLandTime, bombCrater);
    landing(result.shellLandX, result.shellLandTime, shellCrater);
}

// The current shot's bomb and shell, the flash and the air burst.
void ScaleRun::drawCurrent(const FiredShot& fired, double t, double sinceFiring) {
    const Shot& shot = fired.shot;
    const ShotResult& result = fired.result;
    const auto angle = float(shot.alphaDegrees);
    if (t < result.bombEndTime()) {
        const WorldPoint b = shot.bombAt(t);
        putBomb(display_, images_, scale_.screenX(b.x), scale_.screenY(b.y));
    }
    if (t < result.shellEndTime()) {
        const WorldPoint s = shot.shellAt(t);
        // The shell shows once it is beyond the muzzle.
        if (std::hypot(s.x, s.y) / scale_.metresPerPixel > double(barrelLength))
            putWithin(display_, scale_.screenX(s.x) - 3, scale_.screenY(s.y) - 3, images_.shellImage);
    }
    if (sinceFiring < flashSeconds) drawMuzzleFlash(display_, gunScale, gunPivotX, gunPivotY, angle + 0.1f);
    if (result.end == ShotEnd::hit && t >= result.closest.time) {
        const WorldPoint b = shot.bombAt(result.closest.time);
        drawAirBurst(display_, float(scale_.screenX(b.x)), float(scale_.screenY(b.y)), airBurstScale);
    }
}

void ScaleRun::drawTexts(double t) {
    // Over the lesson's key lines, which the backdrop brings.
    printInBox(display_, screenText(Message::scaleKeys), keysBox, white);
    printInBox(display_, screenText(Message::scaleValueKeys), valueKeysBox, white);

    {
        const ScopedViewport box(display_, 5, 0, 190, 30, black, magenta);
        printInBox(display_, screenText(Message::scaleHeading), headingBox, yellow);
    }
    printAt(display_, 2, readoutColumn,
            screenText(Message::scaleProblem,
                       {{"h", std::to_string(problem_.height)}, {"L", std::to_string(problem_.distance)}}),
            white);
    // The speed the shot shown flew at; before any shot, the one it will.
    const int flownSpeed = shots_.empty() ? shellSpeed_ : shots_.back().shot.problem.shellSpeed;
    printAt(display_, 3, readoutColumn,
            screenText(Message::scaleSpeeds, {{"v0", std::to_string(flownSpeed)},
                                              {"g", localNumber(formatFixed(problem_.gravity(), 1))}}),
            white);

    Shot shot{problem_, aimTenths_ / 10.0};
    double shellT = 0;
    double bombT = 0;
    if (!shots_.empty()) {
        shot = shots_.back().shot;
        shellT = std::min(t, shots_.back().result.shellEndTime());
        bombT = std::min(t, shots_.back().result.bombEndTime());
    }
    const WorldPoint s = shot.shellAt(shellT);
    const WorldPoint b = shot.bombAt(bombT);
    struct Readout {
        Message label;
        double value;
        int decimals;
        Message unit;  // after a blank
    };
    const Readout readouts[] = {
        {Message::scaleTime, t, 1, Message::unitSecond},
        {Message::scaleShellX, s.x, 0, Message::unitMetre},
        {Message::scaleShellY, s.y, 0, Message::unitMetre},
        {Message::scaleBombY, b.y, 0, Message::unitMetre},
        {Message::scaleGap, std::hypot(b.x - s.x, b.y - s.y), 1, Message::unitMetre},
    };
    int row = 5;
    for (const Readout& r : readouts)
        printAt(display_, row++, readoutColumn,
                std::string(screenText(r.label)) + padLeft(localNumber(formatFixed(r.value, r.decimals)), 8) +
                    " " + std::string(screenText(r.unit)),
                white);

    drawAimLine();

    if (const auto result = finishedResult()) {
        const ResultWording wording = resultWording(*result);
        printInBox(display_, filled(screenText(wording.message), wording.slots), resultBox,
                   result->end == ShotEnd::hit ? yellow : brightRed);
    }
    display_.setTextColor(white);
}

// The next shot's angle (or the angle being typed, with its cursor) and speed.
void ScaleRun::drawAimLine() {
    if (typedAngle_.empty())
        writeAlfa(display_, float(aimTenths_) / 10);
    else
        writeAlfa(display_, padRight(typedAngle_ + "_", typedCells));
    display_.printText(screenText(Message::scaleAimSpeed, {{"v0", std::to_string(shellSpeed_)}}), false);
}

Task<> runDemonstrationWorlds(Display& display, LessonContext& context, Problem problem,
                              std::function<Task<WorldEnd>()> lessonWorldRun) {
    DemoWorld world = openingWorld(problem);
    for (;;) {
        WorldEnd end = WorldEnd::leave;
        if (world == DemoWorld::lesson) {
            end = co_await lessonWorldRun();
        } else {
            ScaleRun problemWorld(display, context, problem);
            end = co_await problemWorld.run();
        }
        if (end == WorldEnd::leave) co_return;
        world = world == DemoWorld::lesson ? DemoWorld::problem : DemoWorld::lesson;
    }
}

}  // namespace mishen
