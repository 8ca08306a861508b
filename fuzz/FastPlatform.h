// The headless platform with the lesson's time running a given number of times
// faster than its fake real time, for the fuzz targets that run the lesson:
// long flights in few frames, frames at least a sixtieth of a fake second
// apart.
#pragma once

#include <algorithm>

#include "platform/headless/HeadlessPlatform.h"

class FastPlatform : public mishen::HeadlessPlatform {
public:
    explicit FastPlatform(double speedUp) : speedUp_(speedUp) {}
    double now() override { return speedUp_ * HeadlessPlatform::now(); }
    void wait(double untilReal) override {
        HeadlessPlatform::wait(std::max(untilReal / speedUp_, HeadlessPlatform::now() + 1.0 / 60));
    }

private:
    double speedUp_;
};
