// Test support: the headless platform with its real clock, and so the
// lesson's time, running this many times the fake time, seen in frames at
// least a sixtieth of a fake second apart: the steps of a fast run, for long
// flights in few frames. The script's delays stay in fake seconds.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/headless/HeadlessPlatform.h"

namespace mishen::test {

class FastPlatform : public HeadlessPlatform {
public:
    explicit FastPlatform(double factor) : factor_(factor) {}
    double now() override { return factor_ * HeadlessPlatform::now(); }
    void wait(double untilReal) override {
        // The fake moment whose real time is not a hair short of the one asked for.
        double until = untilReal / factor_;
        while (std::isfinite(until) && factor_ * until < untilReal)
            until = std::nextafter(until, std::numeric_limits<double>::infinity());
        HeadlessPlatform::wait(std::max(until, HeadlessPlatform::now() + 1.0 / 60));
    }

private:
    double factor_;
};

}  // namespace mishen::test
