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
#include <string_view>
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

void printHelp() { std::fputs(mishen::programHelp().c_str(), stdout); }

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
    using mishen::Message;
    const std::string shown = mishen::printableText(path);
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) {
        why = mishen::plainText(Message::learnersCannotOpen,
                                {{"file", shown}, {"reason", std::strerror(errno)}});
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
        why = mishen::plainText(Message::learnersCannotRead, {{"file", shown}});
        return std::nullopt;
    }
    if (text.size() > learnerListLimit) {
        why = mishen::plainText(Message::learnersTooLarge, {{"file", shown}});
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
    const std::vector<std::string_view> arguments = mishen::commandLineArguments(argc, argv);
    mishen::ParsedCommandLine commandLine = mishen::parseCommandLine(mishen::Reader::program, arguments);

    // The administrator's settings, read before anything is printed: all the
    // program prints is in the language the line's --lang gives, else the
    // settings' lang, else the system's. A bad entry is named (below, when the
    // lesson starts) and the program goes on without it.
    const mishen::SettingsSources sources = mishen::findSettingsSources();
    mishen::Settings settings = mishen::readSettings(sources.texts);
    settings.complaints.insert(settings.complaints.begin(), sources.complaints.begin(),
                               sources.complaints.end());
    const mishen::LanguageChoice language = mishen::chooseLanguage(
        commandLine.language.empty() ? settings.language.value : commandLine.language, systemLocale());
    mishen::setLanguage(language.language);
    // The line was read in Russian, before its language was known: a refused
    // one is read again, the same, to say why in the language chosen.
    if (!commandLine.valid() && language.language != 0)
        commandLine = mishen::parseCommandLine(mishen::Reader::program, arguments);
    const std::string cannotWrite =
        "mishen: " + std::string(mishen::plainText(mishen::Message::lineCannotWrite)) + "\n";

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
        std::fputs(cannotWrite.c_str(), stderr);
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
                    std::fprintf(stderr, "mishen: --learners: %s\n",
                                 mishen::plainText(mishen::Message::learnersNone,
                                                   {{"file", mishen::printableText(o.learnersFile)}})
                                     .c_str());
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
        std::fputs(cannotWrite.c_str(), stderr);
        return 1;
    }

    // The command line over the settings.
    mishen::applyCommandLine(chosen, settings);
    for (const std::string& complaint : settings.complaints)
        std::fprintf(stderr, "mishen: %s\n", complaint.c_str());
    if (chosen.settings) {
        settingsReport =
            "# The settings in force: each source over the one before, the command line over all.\n";
        for (const std::string& place : sources.looked) settingsReport += "# " + place + "\n";
        settingsReport += mishen::describeSettings(settings);
        if (printed(printSettings)) return 0;
        std::fputs(cannotWrite.c_str(), stderr);
        return 1;
    }

    // The lesson starts in the language chosen above; a language asked for
    // and not there is said when the lesson starts, not with what only prints.
    if (!language.note.empty())
        std::fprintf(stderr, "mishen: %s\n", mishen::printableText(language.note).c_str());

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
        heldBack.release("mishen: " + mishen::plainText(mishen::Message::lineInternalError,
                                                        {{"what", mishen::printableText(error.what())}}));
        return 1;
    }
}
