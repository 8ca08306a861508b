// The settings' lines read by the ini reader of the system's libinih, which
// knows comments, blank lines, a byte order mark and "key = value" or
// "key: value"; what each key takes, and where a bad entry is, are the
// program's own.
#include "settings/Settings.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "display/Printable.h"
#include "problem/ProblemOptions.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr std::string_view fromCommandLine = "the command line";

// The source's text line by line, as the reader asks for it (a line longer
// than its buffer is cut there, and its rest skipped, so that one line is
// never read as two), and what each line is.
struct Lines {
    std::string_view text;
    std::size_t next = 0;
    int number = 0;             // of the line the reader last gave
    std::set<int> cut;          // lines longer than the reader's buffer
    std::set<int> withContent;  // lines that are neither blank, a comment nor a section
};

char* nextLine(char* buffer, int size, void* stream) {
    Lines& lines = *static_cast<Lines*>(stream);
    if (lines.next >= lines.text.size() || size < 2) return nullptr;
    const std::size_t end = std::min(lines.text.find('\n', lines.next), lines.text.size());
    const std::string_view line = lines.text.substr(lines.next, end - lines.next);
    lines.next = end + 1;
    ++lines.number;
    const std::size_t room = std::size_t(size) - 2;  // the newline and the ending zero
    const std::string_view kept = line.substr(0, std::min(line.size(), room));
    if (line.size() > room) lines.cut.insert(lines.number);
    std::memcpy(buffer, kept.data(), kept.size());
    buffer[kept.size()] = '\n';
    buffer[kept.size() + 1] = '\0';
    // Blank lines, comments and sections hold no entry; the first line may
    // start with a byte order mark.
    std::string_view body = line;
    if (lines.number == 1 && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    const std::size_t start = body.find_first_not_of(" \t\r\v\f");
    const bool section = start != std::string_view::npos && body[start] == '[' &&
                         body.find(']', start) != std::string_view::npos;
    if (start != std::string_view::npos && body[start] != '#' && body[start] != ';' && !section)
        lines.withContent.insert(lines.number);
    return buffer;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<bool> readYesNo(std::string_view value) {
    const std::string word = lowered(value);
    if (word == "yes" || word == "true" || word == "on" || word == "1") return true;
    if (word == "no" || word == "false" || word == "off" || word == "0") return false;
    return std::nullopt;
}

bool absoluteFolder(std::string_view path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
#ifdef _WIN32
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           (path[2] == '\\' || path[2] == '/');
#else
    return false;
#endif
}

// "ru, en, uk, be or kk", from the catalogues the build has.
std::string languageList() {
    std::string list;
    for (std::size_t i = 0; i < languageCount(); ++i) {
        if (i > 0) list += i + 1 == languageCount() ? " or " : ", ";
        list += languageCode(i);
    }
    return list;
}

// One source's entries, checked as the reader hands them over.
struct Reading {
    const SettingsText& source;
    Settings& settings;
    Lines lines;
    std::set<int> handled;
    std::vector<std::pair<int, std::string>> complaints;
    std::vector<std::pair<std::string, int>> firstLine;  // each setting's first line in this source

    std::string where(int line) const {
        return shownName(source.name) + (source.numbered ? ":" + std::to_string(line) : "");
    }

    void complain(int line, std::string why) { complaints.emplace_back(line, where(line) + ": " + why); }

    // The line where this source already set the setting, or 0.
    int setBefore(const std::string& setting) const {
        for (const auto& [name, line] : firstLine)
            if (name == setting) return line;
        return 0;
    }

    void take(std::string_view section, std::string_view key, std::string_view value) {
        const int line = lines.number;
        handled.insert(line);
        const std::string entry = printableText(key) + " = " + printableText(value);
        if (lines.cut.count(line) != 0) {
            complain(line, "the line is too long; ignored");
            return;
        }
        if (!section.empty()) {
            complain(line,
                     entry + ": the settings have no sections ([" + printableText(section) + "]); ignored");
            return;
        }
        const std::string name = lowered(key);
        // variant and problem are one setting: the problem the lesson runs.
        const std::string setting = name == "variant" || name == "problem" ? "problem" : name;
        const bool known = name == "fullscreen" || name == "scale" || name == "keys" || name == "pictures" ||
                           name == "lang" || setting == "problem";
        if (!known) {
            complain(line, "unknown setting '" + printableText(key) + "'; ignored");
            return;
        }
        if (const int before = setBefore(setting); before != 0) {
            complain(line, entry + ": already set at " + where(before) + "; ignored");
            return;
        }
        const std::string origin = where(line);
        std::string why;
        if (name == "fullscreen" || name == "keys") {
            const std::optional<bool> yes = readYesNo(value);
            if (!yes) {
                why = "expected yes or no";
            } else {
                (name == "keys" ? settings.keysShown : settings.fullscreen) = {*yes, origin};
            }
        } else if (name == "scale") {
            if (value == "integer" || value == "fill")
                settings.wholeFactorsOnly = {value == "integer", origin};
            else
                why = "expected integer or fill";
        } else if (name == "pictures") {
            if (absoluteFolder(value))
                settings.pictures = {std::string(value), origin};
            else
                why = "expected a folder's absolute path";
        } else if (name == "lang") {
            if (findLanguage(value))
                settings.language = {std::string(value), origin};
            else
                why = "expected one of " + languageList();
        } else if (name == "variant") {
            int number = 0;
            why = parseVariant(value, number);
            if (why.empty()) settings.choice = {variantChoice(number), origin};
        } else {
            Problem problem;
            why = parseProblem(value, problem);
            if (why.empty()) settings.choice = {ProblemChoice{problem, 0}, origin};
        }
        if (!why.empty()) {
            complain(line, entry + ": " + printableText(why) + "; ignored");
            return;
        }
        firstLine.emplace_back(setting, line);
    }
};

// libinih is built to tell each entry's line (INI_HANDLER_LINENO, which
// cmake/Inih.cmake sets for every user); the lines handed to it are counted
// here too, to know which one was cut.
int takeEntry(void* user, const char* section, const char* name, const char* value, int /*line*/) {
    static_cast<Reading*>(user)->take(section, name, value);
    return 1;
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

std::string problemText(const Problem& problem) {
    std::string text;
    for (const ProblemFieldInfo& info : problemFields) {
        if (!text.empty()) text += ',';
        text += std::string(info.key) + "=" + formatFieldValue(info.field, fieldValue(problem, info.field));
    }
    return text;
}

}  // namespace

std::string shownName(std::string_view name) {
    const std::string shown = printableText(name);
    std::string out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        out += shown[i];
        if (shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == '\\') ++i;
    }
    return out;
}

void readSettings(const SettingsText& source, Settings& settings) {
    if (source.text.size() > settingsSizeLimit) {
        settings.complaints.push_back(shownName(source.name) + ": larger than " +
                                      std::to_string(settingsSizeLimit / 1024) +
                                      " KiB, not a settings file; ignored");
        return;
    }
    Reading reading{source, settings, Lines{source.text, 0, 0, {}, {}}, {}, {}, {}};
    ini_parse_stream(nextLine, &reading.lines, takeEntry, &reading);
    // Lines the reader found no entry in ("fullscreen" without a value).
    for (const int line : reading.lines.withContent)
        if (reading.handled.count(line) == 0) reading.complain(line, "not a setting (key = value); ignored");
    std::stable_sort(reading.complaints.begin(), reading.complaints.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [line, complaint] : reading.complaints) settings.complaints.push_back(std::move(complaint));
}

Settings readSettings(const std::vector<SettingsText>& sources) {
    Settings settings;
    for (const SettingsText& source : sources) readSettings(source, settings);
    return settings;
}

void applyCommandLine(const CommandLineOptions& options, Settings& settings) {
    const std::string origin(fromCommandLine);
    if (options.fullscreen) settings.fullscreen = {true, origin};
    if (options.scaleGiven) settings.wholeFactorsOnly = {options.wholeFactorsOnly, origin};
    if (options.problem.choicesGiven > 0) settings.choice = {options.problem.choice, origin};
    if (options.languagesGiven > 0) settings.language = {options.language, origin};
}

std::string describeSettings(const Settings& settings) {
    std::string text;
    const auto line = [&text](const std::string& entry, const std::string& origin,
                              std::string_view otherwise) {
        std::string shown = entry;
        if (shown.size() < 40) shown.resize(40, ' ');
        // The origin is already printable (where it was made).
        text += shown + "# " + (origin.empty() ? std::string(otherwise) : origin) + "\n";
    };
    line("fullscreen = " + yesNo(settings.fullscreen.value), settings.fullscreen.origin, "the default");
    line(std::string("scale = ") + (settings.wholeFactorsOnly.value ? "integer" : "fill"),
         settings.wholeFactorsOnly.origin, "the default");
    const ProblemChoice& choice = settings.choice.value;
    line(choice.variant > 0 ? "variant = " + std::to_string(choice.variant)
                            : "problem = " + problemText(choice.problem),
         settings.choice.origin, "the default: the lesson's own data");
    line("keys = " + yesNo(settings.keysShown.value), settings.keysShown.origin,
         "the default: shown after a click or a touch");
    line("pictures = " + shownName(settings.pictures.value), settings.pictures.origin,
         "the default: the user's pictures folder");
    line("lang = " + printableText(settings.language.value), settings.language.origin,
         "the default: the system's language");
    return text;
}

}  // namespace mishen
