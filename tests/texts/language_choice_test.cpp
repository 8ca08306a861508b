// The lesson's language: the catalogues by code, a locale's name read for its
// language, what is asked for over the locale, and Russian with a note for a
// language without a catalogue; the current one and the next (F6).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Texts.h"

namespace mishen::test {
namespace {

// The order matters beyond this test: the cases below name languages by their place here, from 0
// for Russian to 4 for Kazakh.
TEST(LanguageChoice, TheCataloguesAreRussianFirstThenTheirTranslations) {
    ASSERT_EQ(languageCount(), 5u);
    const std::vector<std::string_view> codes = {"ru", "en", "uk", "be", "kk"};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(languageCode(i), codes[i]);
        EXPECT_EQ(findLanguage(codes[i]), i);
    }
    // A code must match exactly, capitals included, unlike a locale's name, where EN_GB is read as
    // English.
    EXPECT_EQ(findLanguage("RU"), std::nullopt);
    EXPECT_EQ(findLanguage("de"), std::nullopt);
    EXPECT_EQ(findLanguage(""), std::nullopt);
}

// The two letters count only when the name ends there or a separator follows, so "english" names
// no language, nor do "e", too short, and "1n_US", which starts with a digit. An empty optional
// stands for no language, whether none is named or it has no catalogue.
TEST(LanguageChoice, ALocaleNamesItsLanguageInItsFirstTwoLetters) {
    struct Case {
        std::string_view locale;
        std::optional<std::size_t> language;
    };
    const std::vector<Case> cases = {
        {"uk_UA.UTF-8", 2}, {"be_BY@latin", 3},  {"kk-KZ", 4},    {"en", 1},
        {"EN_GB", 1},       {"ru_RU.KOI8-R", 0}, {"uk.UTF-8", 2}, {"de_DE.UTF-8", {}},
        {"C", {}},          {"C.UTF-8", {}},     {"POSIX", {}},   {"english", {}},
        {"", {}},           {"e", {}},           {"1n_US", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(localeLanguage(c.locale), c.language) << c.locale;
}

// A language asked for hides the locale even when it is unknown: "de" under uk_UA gives Russian,
// not Ukrainian. A locale that names no language, such as C.UTF-8, gives Russian without a note.
TEST(LanguageChoice, WhatIsAskedForWinsAndAnUnknownOneIsRussianWithANote) {
    struct Case {
        std::string_view asked, locale;
        std::size_t language;
        std::string note;
    };
    const std::vector<Case> cases = {
        {"", "", 0, ""},
        {"", "C.UTF-8", 0, ""},
        {"", "kk_KZ.UTF-8", 4, ""},
        {"en", "kk_KZ.UTF-8", 1, ""},
        {"ru", "uk_UA.UTF-8", 0, ""},
        // The page's ?lang= and the browser's language are read the same way.
        {"", "be-BY", 3, ""},
        {"de", "uk_UA.UTF-8", 0, "no lesson in the language 'de'; it is shown in Russian"},
        {"EN", "", 0, "no lesson in the language 'EN'; it is shown in Russian"},
        {"", "fr_FR.UTF-8", 0, "no lesson in the system's language 'fr'; it is shown in Russian"},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice = chooseLanguage(c.asked, c.locale);
        EXPECT_EQ(choice.language, c.language) << c.asked << " / " << c.locale;
        EXPECT_EQ(choice.note, c.note) << c.asked << " / " << c.locale;
    }
}

TEST(LanguageChoice, TheCurrentLanguageGivesTheTextsAndF6GoesRoundThemAll) {
    // The current language is shared by the whole program, so the test sets its own start.
    setLanguage(0);
    EXPECT_EQ(plainText(Message::windowTitle), "Мишень");
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < languageCount(); ++i) {
        // The step comes before the reading, so the titles start with the second language and end
        // with Russian, a full round.
        setLanguage(nextLanguage());
        titles.emplace_back(plainText(Message::windowTitle));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Target", "Мішень", "Мішэнь", "Нысана", "Мишень"}));
    EXPECT_EQ(currentLanguage(), 0u);
    setLanguage(99);  // no such catalogue: the language stays
    EXPECT_EQ(currentLanguage(), 0u);
    // The second argument picks the language for this one text: English, while the current one is
    // still Russian.
    EXPECT_EQ(screenText(Message::exitNo, 1), "No!");
}

TEST(LanguageChoice, ANumbersDecimalPointIsTheLanguagesSeparator) {
    // One result a language, in the catalogues' order: Russian and English keep the point, the
    // other three take a comma.
    const std::vector<std::string> written = {"-12.5", "-12.5", "-12,5", "-12,5", "-12,5"};
    for (std::size_t i = 0; i < languageCount(); ++i) {
        setLanguage(i);
        EXPECT_EQ(localNumber("-12.5"), written[i]) << languageCode(i);
        EXPECT_EQ(localNumber("2880"), "2880") << languageCode(i);
    }
    // Puts Russian back for tests that run later in the same process.
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
