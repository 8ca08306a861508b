// The table of options, the readers' positional arguments, and how a line is
// read, refused and described in the usage line and in --help, in the words
// of the current language's catalogue.
#include "shell/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "display/Printable.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The readers an option is taken by, one bit for each.
using ReaderSet = unsigned;

constexpr ReaderSet readerBit(Reader reader) { return 1u << unsigned(reader); }

constexpr ReaderSet byProgram = readerBit(Reader::program);
constexpr ReaderSet byRenderer = readerBit(Reader::renderer);

// Reads an option's value (empty for an option without one, or when the line
// ends where the value should be) into the line's options. False refuses it:
// `why` is then the sentence shown after "--name: ", or is left empty when the
// value is a word the option does not know, and the argument is shown as unknown.
using ValueReader = bool (*)(CommandLineOptions& options, std::string_view value, std::string& why);

struct KnownOption {
    std::string_view name;
    bool takesValue = false;
    ReaderSet readers = 0;
    // --help and --version: such a line only prints, so it needs none of the
    // reader's positional arguments.
    bool onlyPrints = false;
    // The answer sheet is a way of calling the program of its own: its options
    // have a usage line of their own.
    bool ownUsageLine = false;
    std::string_view usage;     // as the usage line shows it; empty when another option's entry shows it
    std::string_view helpName;  // as the program's --help lists it; empty when the program does not take it
    std::optional<Message> help = std::nullopt;  // its lines in --help (a line break goes on under the first)
    ValueReader read = nullptr;
};

bool readMoment(CommandLineOptions& options, std::string_view value, std::string& why) {
    const std::string text(value);
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(seconds >= 0 && seconds < 3600)) {
        why = plainText(Message::lineMoment, {{"text", text}});
        return false;
    }
    options.momentSeconds = seconds;
    return true;
}

bool readVariant(CommandLineOptions& options, std::string_view value, std::string& why) {
    int number = 0;
    why = parseVariant(value, number);
    if (!why.empty()) return false;
    options.problem.choice = variantChoice(number);
    ++options.problem.choicesGiven;
    return true;
}

bool readProblem(CommandLineOptions& options, std::string_view value, std::string& why) {
    Problem problem;
    why = parseProblem(value, problem);
    if (!why.empty()) return false;
    options.problem.choice = {problem, 0};
    ++options.problem.choicesGiven;
    return true;
}

bool readAnswers(CommandLineOptions& options, std::string_view value, std::string& why) {
    ProblemOptions& problem = options.problem;
    why = parseVariantRange(value, problem.answersFirst, problem.answersLast);
    problem.answers = true;
    ++problem.answersGiven;
    return why.empty();
}

bool readLearners(CommandLineOptions& options, std::string_view value, std::string& why) {
    if (value.empty()) {
        why = plainText(Message::lineNoFile);
        return false;
    }
    options.problem.learnersFile = std::string(value);
    ++options.problem.learnersFilesGiven;
    return true;
}

bool readLearner(CommandLineOptions& options, std::string_view value, std::string& why) {
    if (value.empty()) {
        why = plainText(Message::lineNoId);
        return false;
    }
    options.problem.learners.emplace_back(value);
    return true;
}

// Any code is taken: one without a catalogue shows the lesson in Russian,
// with a note (chooseLanguage).
bool readLanguage(CommandLineOptions& options, std::string_view value, std::string& why) {
    if (value.empty()) {
        why = plainText(Message::lineNoLanguage);
        return false;
    }
    options.language = std::string(value);
    ++options.languagesGiven;
    return true;
}

// In the order of the program's usage line; --help lists the options that
// only print last.
constexpr std::array<KnownOption, 13> optionTable{{
    {.name = "--fullscreen",
     .readers = byProgram,
     .usage = "[--fullscreen]",
     .helpName = "--fullscreen",
     .help = Message::optionFullscreen,
     .read = [](CommandLineOptions& o, std::string_view, std::string&) { return o.fullscreen = true; }},
    {.name = "--scale",
     .takesValue = true,
     .readers = byProgram,
     .usage = "[--scale=integer]",
     .helpName = "--scale=integer",
     .help = Message::optionScale,
     .read =
         [](CommandLineOptions& o, std::string_view value, std::string&) {
             if (value != "integer" && value != "fill") return false;
             o.wholeFactorsOnly = value == "integer";
             o.scaleGiven = true;
             return true;
         }},
    {.name = "--lang",
     .takesValue = true,
     .readers = byProgram | byRenderer,
     .usage = "[--lang ru|en|uk|be|kk]",
     .helpName = "--lang CODE",
     .help = Message::optionLang,
     .read = readLanguage},
    {.name = "--help",
     .readers = byProgram | byRenderer,
     .onlyPrints = true,
     .usage = "[--help]",
     .helpName = "--help",
     .help = Message::optionHelp,
     .read = [](CommandLineOptions& o, std::string_view, std::string&) { return o.help = true; }},
    {.name = "--version",
     .readers = byProgram,
     .onlyPrints = true,
     .usage = "[--version]",
     .helpName = "--version",
     .help = Message::optionVersion,
     .read = [](CommandLineOptions& o, std::string_view, std::string&) { return o.version = true; }},
    {.name = "--settings",
     .readers = byProgram,
     .onlyPrints = true,
     .usage = "[--settings]",
     .helpName = "--settings",
     .help = Message::optionSettings,
     .read = [](CommandLineOptions& o, std::string_view, std::string&) { return o.settings = true; }},
    {.name = "--at",
     .takesValue = true,
     .readers = byRenderer,
     .usage = "[--at SECONDS]",
     .helpName = "",  // the renderer's usage says what it is
     .read = readMoment},
    // Shown with --problem: every reader that takes one takes the other.
    {.name = "--variant",
     .takesValue = true,
     .readers = byProgram | byRenderer,
     .usage = "[--variant N | --problem h=…,L=…,v0=…[,g=…]]",
     .helpName = "--variant N",
     .help = Message::optionVariant,
     .read = readVariant},
    {.name = "--problem",
     .takesValue = true,
     .readers = byProgram | byRenderer,
     .usage = "",
     .helpName = "--problem h=2000,L=3000,v0=250[,g=9.8]",
     .help = Message::optionProblem,
     .read = readProblem},
    {.name = "--answers",
     .takesValue = true,
     .readers = byProgram,
     .ownUsageLine = true,
     .usage = "--answers FIRST-LAST | --learners FILE | --learner ID",
     .helpName = "--answers 1-30",
     .help = Message::optionAnswers,
     .read = readAnswers},
    // Shown with --answers: other ways of choosing the sheet's variants.
    {.name = "--learners",
     .takesValue = true,
     .readers = byProgram,
     .ownUsageLine = true,
     .usage = "",
     .helpName = "--learners FILE",
     .help = Message::optionLearners,
     .read = readLearners},
    {.name = "--learner",
     .takesValue = true,
     .readers = byProgram,
     .ownUsageLine = true,
     .usage = "",
     .helpName = "--learner ID",
     .help = Message::optionLearner,
     .read = readLearner},
    {.name = "--csv",
     .readers = byProgram,
     .ownUsageLine = true,
     .usage = "[--csv]",
     .helpName = "--csv",
     .help = Message::optionCsv,
     .read = [](CommandLineOptions& o, std::string_view, std::string&) { return o.problem.csv = true; }},
}};

struct ReaderInfo {
    std::string_view name;                       // as its usage line shows it
    std::array<std::string_view, 2> positional;  // its positional arguments' names; empty past the last
};

constexpr std::array<ReaderInfo, 2> readerTable{{
    {"mishen", {}},
    {"mishen_render", {"SCREEN", "OUT.png"}},
}};

const ReaderInfo& infoOf(Reader reader) { return readerTable[std::size_t(reader)]; }

std::size_t positionalCount(const ReaderInfo& info) {
    std::size_t count = 0;
    while (count < info.positional.size() && !info.positional[count].empty()) ++count;
    return count;
}

bool takes(Reader reader, const KnownOption& option) { return (option.readers & readerBit(reader)) != 0; }

const KnownOption* optionNamed(Reader reader, std::string_view name) {
    for (const KnownOption& option : optionTable)
        if (option.name == name && takes(reader, option)) return &option;
    return nullptr;
}

// What does not go together, once every argument is read; "" when all does.
std::string givenTwice(std::string_view option) {
    return plainText(Message::lineTwice, {{"option", std::string(option)}});
}

std::string togetherError(const ProblemOptions& problem) {
    if (problem.choicesGiven > 1) return std::string(plainText(Message::lineChoices));
    if (problem.answersGiven > 1) return givenTwice("--answers");
    if (problem.learnersFilesGiven > 1) return givenTwice("--learners");
    if (problem.csv && !problem.answers && !problem.learnerSheet())
        return std::string(plainText(Message::lineCsvAlone));
    if (problem.answers && problem.choicesGiven > 0)
        return std::string(plainText(Message::lineAnswersWithChoice));
    if (problem.learnerSheet() && problem.answers)
        return std::string(plainText(Message::lineLearnersWithAnswers));
    if (problem.learnerSheet() && problem.choicesGiven > 0)
        return std::string(plainText(Message::lineLearnersWithChoice));
    return "";
}

std::string unknown(std::string_view shown) {
    return plainText(Message::lineUnknown, {{"argument", std::string(shown)}});
}

}  // namespace

std::vector<std::string_view> commandLineArguments(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

ParsedCommandLine parseCommandLine(Reader reader, const std::vector<std::string_view>& arguments) {
    const ReaderInfo& info = infoOf(reader);
    const std::size_t positionals = positionalCount(info);
    ParsedCommandLine parsed;
    CommandLineOptions& options = parsed.options;
    // The first refusal is the line's; the rest of the line is still read,
    // for the language its refusal is told in.
    const auto refuse = [&parsed](Refusal refusal, std::string error) {
        if (!parsed.valid()) return;
        parsed.refusal = refusal;
        parsed.error = std::move(error);
    };
    bool onlyPrints = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            if (options.positional.size() < positionals)
                options.positional.emplace_back(argument);
            else
                refuse(Refusal::unknownArgument, unknown(argument));
            continue;
        }
        const std::size_t equals = argument.find('=');
        const KnownOption* option = optionNamed(reader, argument.substr(0, equals));
        if (!option || (!option->takesValue && equals != std::string_view::npos)) {
            refuse(Refusal::unknownArgument, unknown(argument));
            continue;
        }
        std::string_view value;
        std::string shown(argument);  // the option and its value as typed
        if (option->takesValue && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (option->takesValue && i + 1 < arguments.size()) {
            value = arguments[++i];
            shown += " ";
            shown += value;
        }
        std::string why;
        if (option->read(options, value, why))
            onlyPrints = onlyPrints || option->onlyPrints;
        else if (why.empty())
            refuse(Refusal::unknownArgument, unknown(shown));
        else
            refuse(Refusal::refusedValue, std::string(option->name) + ": " + why);
    }
    if (parsed.valid())
        if (std::string why = togetherError(options.problem); !why.empty()) refuse(Refusal::notTogether, why);
    // A second language would silently win over the first.
    if (options.languagesGiven > 1) refuse(Refusal::notTogether, givenTwice("--lang"));
    if (options.positional.size() < positionals && !onlyPrints)
        refuse(Refusal::missingArgument,
               plainText(Message::lineMissing,
                         {{"argument", std::string(info.positional[options.positional.size()])}}));
    // Two would each say another language: then the line has none of its own.
    if (options.languagesGiven == 1) parsed.language = options.language;
    if (!parsed.valid()) {
        parsed.options = {};
        parsed.error = printableText(parsed.error);
    }
    return parsed;
}

std::string usageLine(Reader reader) {
    const ReaderInfo& info = infoOf(reader);
    const bool hasPositionals = positionalCount(info) > 0;
    const std::string lead = std::string(plainText(Message::usage)) + " ";
    std::string line = lead + std::string(info.name);
    for (std::size_t i = 0; i < positionalCount(info); ++i) line += " " + std::string(info.positional[i]);
    std::string ownLine, printingLine;
    for (const KnownOption& option : optionTable) {
        // An empty usage is shown by another option's entry.
        if (!takes(reader, option) || option.usage.empty()) continue;
        if (option.ownUsageLine)
            ownLine += " " + std::string(option.usage);
        else if (option.onlyPrints && hasPositionals)
            printingLine += (printingLine.empty() ? " " : " | ") + std::string(option.name);
        else
            line += " " + std::string(option.usage);
    }
    // The other ways of calling it stand under the first one's name.
    const std::string again = "\n" + std::string(shownWidth(lead), ' ') + std::string(info.name);
    if (!ownLine.empty()) line += again + ownLine;
    if (!printingLine.empty()) line += again + printingLine;
    return line;
}

namespace {

// "  NAME" in a column `nameColumns` wide, then the text, each of its lines
// ended; a later line of the text, or all of it when the name fills the
// column, starts under the column's end.
std::string listed(std::string_view name, std::string_view text, std::size_t nameColumns) {
    const std::string indent(2 + nameColumns, ' ');
    std::string out = "  " + std::string(name);
    const std::size_t width = shownWidth(name);
    if (width + 2 > nameColumns)
        out += "\n" + indent;
    else
        out += std::string(nameColumns - width, ' ');
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        if (at > 0) out += indent;
        out += std::string(text.substr(at, lineEnd - at)) + "\n";
        at = lineEnd + 1;
    }
    return out;
}

// A key's line of --help from its message: the keys, a tab, what they do.
std::string keyLine(Message message) {
    constexpr std::size_t keyColumns = 24;
    const std::string_view text = plainText(message);
    const std::size_t tab = std::min(text.find('\t'), text.size());
    return listed(text.substr(0, tab), text.substr(std::min(tab + 1, text.size())), keyColumns);
}

}  // namespace

std::string optionsHelp() {
    constexpr std::size_t nameColumns = 19;  // the description starts after them
    std::string text;
    for (const bool printing : {false, true})
        for (const KnownOption& option : optionTable)
            if (takes(Reader::program, option) && option.onlyPrints == printing && option.help)
                text += listed(option.helpName, plainText(*option.help), nameColumns);
    return text;
}

std::string programHelp() {
    const auto line = [](Message message) { return std::string(plainText(message)) + "\n"; };
    std::string text = usageLine() + "\n\n" + line(Message::usageAbout) + "\n" + line(Message::usageKeys);
    for (const Message key :
         {Message::usageKeyArrows, Message::usageKeyEnter, Message::usageKeyEscape, Message::usageKeyScale,
          Message::usageKeyFineAim, Message::usageKeySpeed, Message::usageKeyAngle, Message::usageKeyData})
        text += keyLine(key);
    text += "\n" + line(Message::usageClassroom);
    for (const Message key :
         {Message::usageKeyPause, Message::usageKeyStep, Message::usageKeySlower, Message::usageKeyFaster,
          Message::usageKeyFullscreen, Message::usageKeySnapshot, Message::usageKeyHelp})
        text += keyLine(key);
    // The on-screen keys by the labels the lesson shows.
    const auto label = [](Message message) { return std::string(plainText(message)); };
    text += plainText(Message::usageScreenKeys, {{"scale", label(Message::screenKeyScale)},
                                                 {"problem", label(Message::screenKeyProblem)},
                                                 {"check", label(Message::screenKeyCheck)},
                                                 {"pause", label(Message::screenKeyPause)},
                                                 {"step", label(Message::screenKeyStep)},
                                                 {"slower", label(Message::screenKeySlower)},
                                                 {"faster", label(Message::screenKeyFaster)},
                                                 {"fullscreen", label(Message::screenKeyFullscreen)},
                                                 {"snapshot", label(Message::screenKeySnapshot)},
                                                 {"keys", label(Message::screenKeyHelp)}});
    return text + "\n\n" + line(Message::usageOptions) + optionsHelp() + line(Message::usageValues) + "\n" +
           line(Message::usageClosing);
}

std::vector<std::string_view> optionNames(Reader reader) {
    std::vector<std::string_view> names;
    for (const KnownOption& option : optionTable)
        if (takes(reader, option)) names.push_back(option.name);
    return names;
}

}  // namespace mishen
