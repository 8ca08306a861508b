// The keyboard over a platform: polls that show the picture first, waits that
// yield the processor; the lesson's clock and random source.
#include "display/Keyboard.h"

#include <cmath>
#include <cstring>

#include "display/Display.h"

namespace mishen {
namespace {

// How long a key wait sleeps between two polls; the platform's wait ends
// sooner when a key arrives, so this only bounds how long it sleeps at once.
constexpr double pollInterval = 0.1;
constexpr double secondsPerDay = 24 * 3600.0;

}  // namespace

Keyboard::Keyboard(Display& display, Platform& platform)
    : display_(display), platform_(platform), clock_(platform) {}

void Keyboard::refresh() {
    platform_.present(display_);
    platform_.pumpKeys(queue_);
}

std::string Keyboard::pollKey() {
    refresh();
    return queue_.pop();
}

std::string Keyboard::waitKey() {
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
        platform_.wait(pollInterval);
    }
}

void Keyboard::waitEnter() {
    while (waitKey() != keys::enter) {}
}

void Keyboard::sleepOrKey(int seconds) {
    // Presses noted up to here, those of keys already queued among them, do
    // not end the wait; only a press that arrives while it runs does.
    refresh();
    const std::uint64_t pressesAtStart = queue_.presses();
    const double end = platform_.now() + seconds;
    for (;;) {
        const double remaining = end - platform_.now();
        if (remaining <= 0) return;
        platform_.wait(remaining);
        refresh();
        if (queue_.presses() != pressesAtStart) return;
    }
}

void Keyboard::pause(double seconds) {
    const double end = platform_.now() + seconds;
    for (;;) {
        // Keys that come meanwhile are queued, so the wait does not keep
        // ending early on input that was already there.
        refresh();
        const double remaining = end - platform_.now();
        if (remaining <= 0) return;
        platform_.wait(remaining);
    }
}

double Clock::secondsSinceMidnight() {
    double t = std::fmod(platform_.timeOfDay(), secondsPerDay);
    if (t < 0) t += secondsPerDay;
    return std::floor(t * 100.0) / 100.0;
}

void Chance::seed(float seed) {
    // The float's bits, so that every distinct time of day starts its own sequence.
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{bits};
    random_.seed(sequence);
}

float Chance::unit() {
    // 24 random bits fill a float's mantissa exactly: the result is below 1.
    return float(random_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace mishen
