// What the lesson's world says, for those who read rather than see the
// screen, of the events it shows with no text: a hit and a crater. UTF-8,
// as the platform takes it.
#pragma once

#include <string>

#include "demo/DemoState.h"
#include "texts/Texts.h"

namespace mishen {

inline std::string hitAnnouncement() { return std::string(plainText(Message::saidHit)); }

// The crater just made, as the count towards the loss: "Воронка: 3 из 22".
inline std::string craterAnnouncement(int craterCount) {
    return plainText(Message::saidCrater,
                     {{"count", std::to_string(craterCount)}, {"limit", std::to_string(craterLimit)}});
}

}  // namespace mishen
