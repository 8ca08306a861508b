// The texts of the lesson's language, and their slots filled.
#include "texts/Texts.h"

#include <algorithm>

#include "texts/Catalogue.h"

namespace mishen {

namespace {

// Looks texts up by message in the catalogue tables through one shared index, `current`, which the
// lookups that name no language read at each call. `chooseLanguage` only works out an index and a
// note; nothing changes until `setLanguage` stores an index. Texts come back as views into the
// tables, so one taken before a switch keeps its old language. `filled` builds new strings from
// them.
std::size_t current = 0;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "en" and "en_GB.UTF-8", "be-BY", "uk.UTF-8" name a language; "C", "POSIX"
// and "C.UTF-8" do not.
bool localeNamesLanguage(std::string_view locale) {
    if (locale.size() < 2 || !isLetter(locale[0]) || !isLetter(locale[1])) return false;
    // The third character must end the language part, so "en_GB" passes while "POSIX" and
    // three-letter codes such as "fil" do not.
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '-' && locale[2] != '.' && locale[2] != '@')
        return false;
    return true;
}

}  // namespace

std::size_t languageCount() { return catalogueCount; }

std::string_view languageCode(std::size_t language) { return catalogues[language].language; }

std::optional<std::size_t> findLanguage(std::string_view code) {
    for (std::size_t i = 0; i < catalogueCount; ++i)
        if (catalogues[i].language == code) return i;
    return std::nullopt;
}

std::optional<std::size_t> localeLanguage(std::string_view locale) {
    if (!localeNamesLanguage(locale)) return std::nullopt;
    const char code[] = {lowerAscii(locale[0]), lowerAscii(locale[1])};
    return findLanguage(std::string_view(code, 2));
}

LanguageChoice chooseLanguage(std::string_view asked, std::string_view locale) {
    if (!asked.empty()) {
        // An asked language wins outright: if it has no catalogue, the locale is not tried.
        if (const std::optional<std::size_t> found = findLanguage(asked)) return {*found, ""};
        return {0, "no lesson in the language '" + std::string(asked) + "'; it is shown in Russian"};
    }
    if (const std::optional<std::size_t> found = localeLanguage(locale)) return {*found, ""};
    // A locale of no language ("C", "POSIX", none) is quietly Russian.
    if (locale.size() < 2 || !localeNamesLanguage(locale)) return {};
    // Both length and letters were tested above, so the first two characters are a language code,
    // quoted in the case the locale has.
    return {0, "no lesson in the system's language '" + std::string(locale.substr(0, 2)) +
                   "'; it is shown in Russian"};
}

void setLanguage(std::size_t language) {
    // An index out of range leaves the choice as it was, since the lookups use `current`
    // unchecked.
    if (language < catalogueCount) current = language;
}

std::size_t currentLanguage() { return current; }

std::size_t nextLanguage() { return (current + 1) % catalogueCount; }

std::string_view screenText(Message message) { return catalogues[current].screen[std::size_t(message)]; }

std::string_view screenText(Message message, std::size_t language) {
    return catalogues[language].screen[std::size_t(message)];
}

std::string_view plainText(Message message) { return catalogues[current].plain[std::size_t(message)]; }

std::string localNumber(std::string number) {
    const std::string_view separator = screenText(Message::decimalSeparator);
    // A separator of any length but one byte leaves the point in place.
    if (separator.size() == 1) std::replace(number.begin(), number.end(), '.', separator[0]);
    return number;
}

std::size_t shownWidth(std::string_view text) {
    std::size_t width = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Ж", D0 96, counts once.
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

std::string filled(std::string_view text, std::span<const Slot> slots) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '{') {
            for (const Slot& slot : slots) {
                // This test must come first: only a full match of the name guarantees that the
                // next `substr` starts within the text and cannot throw.
                if (text.substr(at + 1, slot.name.size()) == slot.name &&
                    text.substr(at + 1 + slot.name.size(), 1) == "}") {
                    out += slot.value;
                    // Skips the name and both braces: "{n} m" with n = 12 goes on at index 3. The
                    // value itself is never scanned for slots.
                    at += slot.name.size() + 2;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[at++];
    }
    return out;
}

}  // namespace mishen
