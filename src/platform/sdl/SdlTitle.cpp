// The window's title put together and handed to SDL, and the locale's
// character set for it.
#include "platform/sdl/SdlTitle.h"
#include "texts/Texts.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(__unix__)
#include <langinfo.h>

#include <clocale>
#include <cstring>
#endif

namespace mishen {
namespace {

// How long a note stays in the title.
constexpr double noteSeconds = 4;

}  // namespace

void SdlTitle::showProblem(const std::string& problem) {
    problem_ = problem;
    update();
}

void SdlTitle::showStatus(const std::string& status) {
    status_ = status;
    update();
}

void SdlTitle::showNote(const std::string& note, double realNow) {
    note_ = note;
    // A new note replaces the old one along with its deadline: given at realNow 10, it stays until
    // 14.
    noteUntil_ = realNow + noteSeconds;
    update();
}

void SdlTitle::expire(double realNow) {
    // A language chosen on the title screen or in the menu (F6) renames the window.
    if (language_ != currentLanguage()) update();
    if (note_.empty() || realNow < noteUntil_) return;
    note_.clear();
    update();
}

std::optional<double> SdlTitle::noteEnd() const {
    // expire() leaves the old time in noteUntil_, so only the note's text tells whether one is
    // pending.
    if (note_.empty()) return std::nullopt;
    return noteUntil_;
}

void SdlTitle::update() {
    // The title the window opens with starts every title after.
    language_ = currentLanguage();
    std::string title(plainText(Message::windowTitle));
    if (language_ != 0) title += " (" + std::string(languageCode(language_)) + ")";
    for (const std::string& part : {problem_, status_, note_})
        if (!part.empty()) title += " — " + part;
    SDL_SetWindowTitle(window_, title.c_str());
}

void useUtf8ForWindowTitles() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(__unix__)
    const auto utf8 = [] { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
    if (utf8()) return;
    // setlocale can succeed with another character set, hence the second look.
    if (std::setlocale(LC_CTYPE, "") && utf8()) return;
    // The line above may have left a locale without UTF-8 in place; lacking C.UTF-8, "C" undoes
    // that.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
#endif
}

}  // namespace mishen
