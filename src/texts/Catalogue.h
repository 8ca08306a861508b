// The lesson's texts as the build converts them from po/*.po (mishen_catalogue):
// for each language one table of each message in the font's codes and one in
// UTF-8, in the order of the generated Message.
#pragma once

#include <cstddef>
#include <string_view>

#include "texts/Messages.h"

namespace mishen {

// One language's texts, messageCount of each form: `screen` in the font's codes
// (code page 866 bytes, and extraGlyphLead pairs: display/Font.h), `plain` in UTF-8.
struct Catalogue {
    std::string_view language;  // the catalogue's file name: "ru"
    const std::string_view* screen;
    const std::string_view* plain;
};

// The first is Russian, the lesson's own.
extern const Catalogue catalogues[];
extern const std::size_t catalogueCount;

}  // namespace mishen
