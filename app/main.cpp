// The program's entry: options, the window, and the start of the lesson.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "HeldBackErrors.h"
#include "platform/present/IconImage.h"
#include "platform/sdl/SdlPlatform.h"
#include "problem/AnswerSheet.h"
#include "settings/Settings.h"
#include "settings/SettingsSources.h"
#include "shell/CommandLine.h"
#include "shell/Lesson.h"
#include "texts/Texts.h"

#ifdef _WIN32
// After the program's own headers, which its macros would change.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

// The window's icon: large enough for a window manager's task switcher.
constexpr int windowIconSize = 64;

void printHelp() {
    std::printf(
        "%s\n"
        "\n"
        "A school physics lesson: shooting from a stationary gun at a target\n"
        "falling with acceleration. 640 x 480 pixels, 16 colours.\n"
        "\n"
        "Keys:\n"
        "  Up, Down (keypad 8, 2)  move the arrow in the menus; aim the gun\n"
        "  Enter                   choose; leave a problem screen; fire\n"
        "  Esc                     leave the demonstration\n"
        "  F3                      in the demonstration: the problem's own scale and back\n"
        "  Shift+Up, Shift+Down    there, aim by a tenth of a degree\n"
        "  Left, Right             there, the shell's speed V0 by 5 m/s (Shift: 1 m/s)\n"
        "  digits, Enter           there, type an angle; Enter sets it, the next fires\n"
        "  F2 (in the main menu)   the data screen: the problem's h, L, V0 and g\n"
        "\n"
        "Classroom keys (anywhere; they never reach the lesson):\n"
        "  Space, Pause            pause and resume; while paused other keys are dropped\n"
        "  . (keypad Del)          while paused: one step of the lesson (1/60 s), paused again\n"
        "  - (keypad -)            slow motion: half the speed, down to 1/8\n"
        "  + or = (keypad +)       twice the speed, up to 8 times\n"
        "  F11, Alt+Enter          full screen on and off\n"
        "  F12, Print Screen       save the picture as a PNG in the pictures folder\n"
        "                          (XDG_PICTURES_DIR, else ~/Pictures, else the home folder)\n"
        "  F1                      every key, over the picture, until any key or a touch\n"
        "A plate beside the picture (or over its corner) shows a pause or a speed.\n"
        "After a click or a touch in the window its keys are shown beside the\n"
        "picture, for a mouse, a touch screen or a whiteboard: Up, Down, Enter,\n"
        "Esc, F3 (Масштаб), F2 (Задача), F4 (Проверка), Пауза, Шаг, Медленнее,\n"
        "Быстрее, Во весь экран, Снимок and Клавиши (F1). The settings (see\n"
        "--settings and the manual page) can show them from the start.\n"
        "\n"
        "Options:\n"
        "%s"
        "Every option with a value takes it as --name=value or as --name value.\n"
        "\n"
        "Closing the window ends the program.\n",
        mishen::usageLine().c_str(), mishen::optionsHelp().c_str());
}

// Writes what --help or --version prints; false when it could not be written
// (a closed or full standard output).
bool printed(void (*print)()) {
    print();
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    return std::fclose(stdout) == 0 && written;
}

void printVersion() { std::printf("mishen %s\n", MISHEN_VERSION); }

// What --settings prints, once the settings are read.
std::string settingsReport;
void printSettings() { std::fputs(settingsReport.c_str(), stdout); }

// A class list is a short text file: one larger than this is not one.
constexpr std::size_t learnerListLimit = 1 << 20;

// The class list in the file (a path, or - for the standard input); none,
// with why, when it cannot be read or is too large to be one.
std::optional<std::string> readLearnerList(const std::string& path, std::string& why) {
    const std::string shown = "'" + mishen::printableText(path) + "'";
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) {
        why = "cannot open " + shown + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= learnerListLimit)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    if (file != stdin) std::fclose(file);
    if (failed) {
        why = "cannot read " + shown;
        return std::nullopt;
    }
    if (text.size() > learnerListLimit) {
        why = shown + " is larger than a class list can be (1 MiB)";
        return std::nullopt;
    }
    return text;
}

// The user's language as a locale's name: on Windows the interface's
// language, elsewhere the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string systemLocale() {
#ifdef _WIN32
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
        case LANG_RUSSIAN: return "ru";
        case LANG_ENGLISH: return "en";
        case LANG_UKRAINIAN: return "uk";
        case LANG_BELARUSIAN: return "be";
        case LANG_KAZAK: return "kk";
        default: return "";
    }
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe on standard output or standard error is a failed write,
    // reported where it matters, never the end of a lesson in progress.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Every argument is read before any is acted on.
    const mishen::ParsedCommandLine commandLine =
        mishen::parseCommandLine(mishen::Reader::program, mishen::commandLineArguments(argc, argv));
    if (commandLine.refusal == mishen::Refusal::unknownArgument) {
        std::fprintf(stderr, "mishen: %s; %s\n", commandLine.error.c_str(), mishen::usageLine().c_str());
        return 2;
    }
    if (!commandLine.valid()) {
        std::fprintf(stderr, "mishen: %s\n", commandLine.error.c_str());
        return 2;
    }
    const mishen::CommandLineOptions& chosen = commandLine.options;
    if (chosen.help || chosen.version) {
        if (printed(chosen.help ? printHelp : printVersion)) return 0;
        std::fprintf(stderr, "mishen: cannot write to standard output\n");
        return 1;
    }
    if (chosen.problem.answers || chosen.problem.learnerSheet()) {
        const mishen::ProblemOptions& o = chosen.problem;
        std::string sheet;
        if (o.answers) {
            sheet = o.csv ? mishen::answerCsv(o.answersFirst, o.answersLast)
                          : mishen::answerTable(o.answersFirst, o.answersLast);
        } else {
            std::vector<std::string> ids;
            if (o.learnersFilesGiven > 0) {
                std::string why;
                const std::optional<std::string> list = readLearnerList(o.learnersFile, why);
                if (!list) {
                    std::fprintf(stderr, "mishen: --learners: %s\n", why.c_str());
                    return 1;
                }
                ids = mishen::learnerIds(*list);
                if (ids.empty()) {
                    std::fprintf(stderr, "mishen: --learners: '%s' lists no learner\n",
                                 mishen::printableText(o.learnersFile).c_str());
                    return 1;
                }
            }
            ids.insert(ids.end(), o.learners.begin(), o.learners.end());
            if (o.csv) {
                sheet = mishen::learnerCsv(ids);
            } else {
                // The ids as the terminal can show them.
                for (std::string& id : ids) id = mishen::printableText(id);
                sheet = mishen::learnerTable(ids);
            }
        }
        const bool written = std::fputs(sheet.c_str(), stdout) >= 0;
        if (std::fclose(stdout) == 0 && written) return 0;
        std::fprintf(stderr, "mishen: cannot write to standard output\n");
        return 1;
    }

    // The administrator's settings, then the command line over them; a bad
    // entry is named and the program goes on without it.
    const mishen::SettingsSources sources = mishen::findSettingsSources();
    mishen::Settings settings = mishen::readSettings(sources.texts);
    settings.complaints.insert(settings.complaints.begin(), sources.complaints.begin(),
                               sources.complaints.end());
    mishen::applyCommandLine(chosen, settings);
    for (const std::string& complaint : settings.complaints)
        std::fprintf(stderr, "mishen: %s\n", complaint.c_str());
    if (chosen.settings) {
        settingsReport =
            "# The settings in force: each source over the one before, the command line over all.\n";
        for (const std::string& place : sources.looked) settingsReport += "# " + place + "\n";
        settingsReport += mishen::describeSettings(settings);
        if (printed(printSettings)) return 0;
        std::fprintf(stderr, "mishen: cannot write to standard output\n");
        return 1;
    }

    // The lesson's language; what only prints (--help, the answer sheet) is in English.
    const mishen::LanguageChoice language = mishen::chooseLanguage(settings.language.value, systemLocale());
    if (!language.note.empty())
        std::fprintf(stderr, "mishen: %s\n", mishen::printableText(language.note).c_str());
    mishen::setLanguage(language.language);

    // Until the window is open, what SDL and the libraries beneath it print
    // waits behind the program's own line.
    mishen::HeldBackErrors heldBack;
    try {
        mishen::SdlOptions options;
        options.fullscreen = settings.fullscreen.value;
        options.wholeFactorsOnly = settings.wholeFactorsOnly.value;
        options.keysShown = settings.keysShown.value;
        options.picturesFolder = settings.pictures.value;
        options.icon = {windowIconSize, mishen::iconPixels(windowIconSize)};
        mishen::SdlPlatform platform(options);
        heldBack.release();
        mishen::Lesson lesson(platform);
        lesson.setProblem(settings.choice.value);
        return platform.run(lesson);
    } catch (const mishen::SdlError& error) {
        // It names the display, the driver asked for and SDL's own words:
        // the environment's text, shown as the terminal takes it.
        heldBack.release("mishen: " + mishen::printableText(error.what()));
        return 1;
    } catch (const std::exception& error) {
        heldBack.release("mishen: internal error: " + mishen::printableText(error.what()));
        return 1;
    }
}
