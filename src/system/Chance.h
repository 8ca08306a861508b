// The lesson's random source: numbers in [0, 1) in a sequence that a seed
// (the title screen's time of day) starts.
#pragma once

#include <random>

namespace mishen {

class Chance {
public:
    void seed(float seed);
    float unit();

private:
    std::mt19937 random_;
};

}  // namespace mishen
