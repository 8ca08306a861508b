// The lesson's texts by message: the form the screens draw and the form that
// is said (announcements, window titles), and the numbers put into their slots.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/Messages.h"

namespace mishen {

// The message in the font's codes, as Display::printText takes it.
std::string_view screenText(Message message);
// The message in UTF-8.
std::string_view plainText(Message message);

// A slot of a text, `{name}`, and what goes into it (ASCII: digits and signs,
// so the same in either form).
struct Slot {
    std::string_view name;
    std::string value;
};

// The text with each `{name}` of the slots replaced; any other brace stays.
std::string filled(std::string_view text, std::span<const Slot> slots);
inline std::string filled(std::string_view text, std::initializer_list<Slot> slots) {
    return filled(text, std::span(slots.begin(), slots.size()));
}

inline std::string screenText(Message message, std::initializer_list<Slot> slots) {
    return filled(screenText(message), slots);
}
inline std::string plainText(Message message, std::initializer_list<Slot> slots) {
    return filled(plainText(message), slots);
}

}  // namespace mishen
