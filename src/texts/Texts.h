// The lesson's texts by message: the form the screens draw and the form that
// is said (announcements, window titles), and the numbers put into their slots.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "texts/Messages.h"

namespace mishen {

// The languages of the catalogues, by index: 0 is Russian, the lesson's own.
std::size_t languageCount();
std::string_view languageCode(std::size_t language);  // "ru", "en", ...
std::optional<std::size_t> findLanguage(std::string_view code);
// The language a locale's name gives ("uk_UA.UTF-8", "be-BY", "kk"): its first
// two letters in either case, if a catalogue has them.
std::optional<std::size_t> localeLanguage(std::string_view locale);

// The language a lesson starts in: the one asked for (--lang, ?lang=) if
// anything is asked, else the locale's; Russian when neither names a catalogue.
// The note says so when something was asked for or the locale names another
// language ("" when all is as asked).
struct LanguageChoice {
    std::size_t language = 0;
    std::string note;
};
LanguageChoice chooseLanguage(std::string_view asked, std::string_view locale);

// The language every text is taken in from now on, until the next choice; it
// starts as Russian.
void setLanguage(std::size_t language);
std::size_t currentLanguage();
// The one after the current one, the last followed by the first (F6).
std::size_t nextLanguage();

// The message in the font's codes, as Display::printText takes it.
std::string_view screenText(Message message);
// The message in UTF-8.
std::string_view plainText(Message message);
// The message in one language, whichever is current.
std::string_view screenText(Message message, std::size_t language);

// A number as formatFixed writes it ("9.8") in the current language's
// notation: a decimal point in Russian and English, a comma in Ukrainian,
// Belarusian and Kazakh.
std::string localNumber(std::string number);

// The characters of UTF-8 text, not its bytes: the columns a terminal lines
// a printed text up by (the answer sheet, --help).
std::size_t shownWidth(std::string_view text);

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
