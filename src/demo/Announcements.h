// What the lesson's world says, for those who read rather than see the
// screen, of the events it shows with no text: a hit and a crater. UTF-8,
// as the platform takes it.
#pragma once

#include <string>

#include "demo/DemoState.h"

namespace mishen {

inline std::string hitAnnouncement() { return "Попадание"; }

// The crater just made, as the count towards the loss: "Воронка: 3 из 22".
inline std::string craterAnnouncement(int craterCount) {
    return "Воронка: " + std::to_string(craterCount) + " из " + std::to_string(craterLimit);
}

}  // namespace mishen
