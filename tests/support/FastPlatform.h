// Test support: the headless platform with the lesson's time running this
// many times the real time, seen in frames at least a sixtieth of a real
// second apart: the steps of a fast run, for long flights in few frames.
#pragma once

#include <algorithm>

#include "platform/headless/HeadlessPlatform.h"

namespace mishen::test {

class FastPlatform : public HeadlessPlatform {
public:
    explicit FastPlatform(double factor) : factor_(factor) {}
    double now() override { return factor_ * HeadlessPlatform::now(); }
    void wait(double seconds) override { HeadlessPlatform::wait(std::max(seconds / factor_, 1.0 / 60)); }

private:
    double factor_;
};

}  // namespace mishen::test
