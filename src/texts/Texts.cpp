// The texts of the lesson's language, and their slots filled.
#include "texts/Texts.h"

#include "texts/Catalogue.h"

namespace mishen {

std::string_view screenText(Message message) { return catalogues[0].screen[std::size_t(message)]; }

std::string_view plainText(Message message) { return catalogues[0].plain[std::size_t(message)]; }

std::string filled(std::string_view text, std::span<const Slot> slots) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '{') {
            for (const Slot& slot : slots) {
                if (text.substr(at + 1, slot.name.size()) == slot.name &&
                    text.substr(at + 1 + slot.name.size(), 1) == "}") {
                    out += slot.value;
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
