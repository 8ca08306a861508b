// The desktop window's title: the program's name, then the problem's name, the lesson clock's
// status and a passing note (a snapshot saved), each after a dash; and the
// character set Xlib needs to write it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct SDL_Window;

namespace mishen {

class SdlTitle {
public:
    explicit SdlTitle(SDL_Window* window) : window_(window) {}

    // The problem's name right after the program's ("вариант 7"): empty for
    // the lesson's own data.
    void showProblem(const std::string& problem);
    // The lesson clock's status: empty at normal speed.
    void showStatus(const std::string& status);
    // A note that stays in the title for a few seconds from realNow.
    void showNote(const std::string& note, double realNow);
    // Takes the note out of the title once its time is up.
    void expire(double realNow);
    // The real time the note goes at, while there is one.
    std::optional<double> noteEnd() const;

private:
    void update();

    SDL_Window* window_;
    std::string problem_;
    std::string status_;
    std::string note_;
    std::size_t language_ = 0;  // the one the title was last put together in
    double noteUntil_ = 0;
};

// Xlib converts a window title through the process's character set, and the
// C locale a program starts in lacks characters such as the dash of
// "Мишень — Пауза": SDL then leaves the title as it was. Before SDL starts,
// this takes the user's character set when it is UTF-8, else C.UTF-8. Only
// LC_CTYPE changes: numbers and messages are formatted as before.
void useUtf8ForWindowTitles();

}  // namespace mishen
