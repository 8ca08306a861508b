// Fuzz target for the command line of both readers (the program and the
// screen renderer): any argument lines, and any argument shown back in an
// error. Each line is read by each reader and checked against a model of
// what it sets, written out option by option (the value readers of the
// problem's options, fuzzed against a model of their own in
// problem_values_fuzz.cpp, are the model's too): every option the reader
// takes in both spellings, --name=value and --name value, the renderer's
// positional arguments, and the first refusal of the line, its kind and its
// line, what does not go together (--problem with --variant, a second
// --answers, --csv without --answers) once every argument is read; the
// line's --lang, kept when the line is refused (the arguments after the first
// refusal are read on for it). The model knows every option of the table. The shown argument holds no byte a
// terminal acts on (C0, DEL, C1, bytes outside well-formed UTF-8) and reads
// back, byte for byte, as the argument.
//
// Input: the arguments, each ended by a 0 byte (the last by the input's end).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "shell/CommandLine.h"

namespace {

using namespace mishen;

constexpr const char* target = "command-line";

// The shown text read back: "\\" as a backslash, "\xHH" as that byte.
MISHEN_FUZZ_UNSTEERED std::string readBack(std::string_view shown) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\') {
            out += shown[i];
        } else if (i + 1 < shown.size() && shown[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < shown.size() && shown[i + 1] == 'x') {
            out += char(digit(shown[i + 2]) * 16 + digit(shown[i + 3]));
            i += 3;
        } else {
            fuzz::failure(target, "shown argument", "a backslash that is no escape");
        }
    }
    return out;
}

MISHEN_FUZZ_UNSTEERED void checkShown(std::string_view argument) {
    const std::string shown = printableText(argument);
    if (!fuzz::terminalSafe(shown)) fuzz::failure(target, "shown argument", "a byte a terminal acts on");
    if (readBack(shown) != argument) fuzz::failure(target, "shown argument", "does not read back");
}

// The options each reader takes, as the model below knows them.
MISHEN_FUZZ_UNSTEERED std::vector<std::string_view> modelledOptions(Reader reader) {
    switch (reader) {
        case Reader::program:
            return {"--fullscreen", "--scale",   "--lang",    "--help",     "--version", "--settings",
                    "--variant",    "--problem", "--answers", "--learners", "--learner", "--csv"};
        case Reader::renderer: return {"--lang", "--help", "--at", "--variant", "--problem"};
    }
    return {};
}

MISHEN_FUZZ_UNSTEERED void checkTableIsModelled() {
    for (const Reader reader : {Reader::program, Reader::renderer}) {
        std::vector<std::string_view> table = optionNames(reader), modelled = modelledOptions(reader);
        std::sort(table.begin(), table.end());
        std::sort(modelled.begin(), modelled.end());
        if (table != modelled) fuzz::failure(target, "table", "an option the model does not know, or lost");
    }
}

struct Expected {
    Refusal refusal = Refusal::none;
    std::string error;  // as typed, before it is made printable
    CommandLineOptions options;
    std::string language;  // the line's one --lang, refused or not
};

// What the reader makes of the line, option by option.
MISHEN_FUZZ_UNSTEERED Expected model(Reader reader, const std::vector<std::string_view>& arguments) {
    const bool program = reader == Reader::program, renderer = reader == Reader::renderer;
    const std::size_t positionals = renderer ? 2 : 0;
    Expected e;
    CommandLineOptions& o = e.options;
    bool onlyPrints = false;
    // The first refusal is the line's.
    const auto refuse = [&e](Refusal refusal, std::string error) {
        if (e.refusal != Refusal::none) return;
        e.refusal = refusal;
        e.error = std::move(error);
    };
    const auto unknown = [&refuse](std::string_view shown) {
        refuse(Refusal::unknownArgument, "unknown argument '" + std::string(shown) + "'");
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        std::string_view value;
        std::string shown;
        // Whether `a` is the option `name` with a value: after "=", or the
        // next argument (taken), or none at the end of the line.
        const auto spelled = [&](std::string_view name) {
            if (a == name) {
                shown = a;
                if (i + 1 < arguments.size()) {
                    value = arguments[++i];
                    shown += " " + std::string(value);
                }
                return true;
            }
            if (a.size() <= name.size() || a.substr(0, name.size()) != name || a[name.size()] != '=')
                return false;
            value = a.substr(name.size() + 1);
            shown = a;
            return true;
        };
        const auto refuseValue = [&refuse](std::string_view name, const std::string& why) {
            refuse(Refusal::refusedValue, std::string(name) + ": " + why);
        };
        if (program && a == "--fullscreen") {
            o.fullscreen = true;
        } else if ((program || renderer) && a == "--help") {
            o.help = onlyPrints = true;
        } else if (program && a == "--version") {
            o.version = onlyPrints = true;
        } else if (program && a == "--settings") {
            o.settings = onlyPrints = true;
        } else if (program && a == "--csv") {
            o.problem.csv = true;
        } else if (program && spelled("--scale")) {
            if (value == "integer" || value == "fill") {
                o.wholeFactorsOnly = value == "integer";
                o.scaleGiven = true;
            } else {
                unknown(shown);
            }
        } else if (spelled("--lang")) {
            if (value.empty()) {
                refuseValue("--lang", "the language's code is empty");
            } else {
                o.language = std::string(value);
                ++o.languagesGiven;
            }
        } else if (renderer && spelled("--at")) {
            const std::string text(value);
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            if (!text.empty() && end == text.c_str() + text.size() && seconds >= 0 && seconds < 3600)
                o.momentSeconds = seconds;
            else
                refuseValue(
                    "--at",
                    "'" + text + "': the moment must be a number of seconds, at least 0 and under 3600");
        } else if (spelled("--variant")) {
            int number = 0;
            if (const std::string why = parseVariant(value, number); !why.empty()) {
                refuseValue("--variant", why);
            } else {
                o.problem.choice = variantChoice(number);
                ++o.problem.choicesGiven;
            }
        } else if (spelled("--problem")) {
            Problem problem;
            if (const std::string why = parseProblem(value, problem); !why.empty()) {
                refuseValue("--problem", why);
            } else {
                o.problem.choice = {problem, 0};
                ++o.problem.choicesGiven;
            }
        } else if (program && spelled("--answers")) {
            const std::string why = parseVariantRange(value, o.problem.answersFirst, o.problem.answersLast);
            if (!why.empty()) refuseValue("--answers", why);
            o.problem.answers = true;
            ++o.problem.answersGiven;
        } else if (program && spelled("--learners")) {
            if (value.empty()) {
                refuseValue("--learners", "the file's name is empty");
            } else {
                o.problem.learnersFile = std::string(value);
                ++o.problem.learnersFilesGiven;
            }
        } else if (program && spelled("--learner")) {
            if (value.empty())
                refuseValue("--learner", "the learner's id is empty");
            else
                o.problem.learners.emplace_back(value);
        } else if (a.substr(0, 2) != "--" && o.positional.size() < positionals) {
            o.positional.emplace_back(a);
        } else {
            unknown(a);
        }
    }
    // What does not go together, and what is missing, once every argument is read.
    const ProblemOptions& p = o.problem;
    if (e.refusal == Refusal::none) {
        const bool learners = p.learnersFilesGiven > 0 || !p.learners.empty();
        if (p.choicesGiven > 1)
            refuse(Refusal::notTogether, "give one of --problem and --variant, once");
        else if (p.answersGiven > 1)
            refuse(Refusal::notTogether, "--answers is given twice");
        else if (p.learnersFilesGiven > 1)
            refuse(Refusal::notTogether, "--learners is given twice");
        else if (p.csv && !p.answers && !learners)
            refuse(Refusal::notTogether, "--csv goes with --answers");
        else if (p.answers && p.choicesGiven > 0)
            refuse(Refusal::notTogether,
                   "--answers prints the variants' answers: it takes no --problem or --variant");
        else if (learners && p.answers)
            refuse(
                Refusal::notTogether,
                "--learners and --learner choose the variants by the learners' ids: they take no --answers");
        else if (learners && p.choicesGiven > 0)
            refuse(
                Refusal::notTogether,
                "--learners and --learner print the learners' answers: they take no --problem or --variant");
    }
    if (o.languagesGiven > 1) refuse(Refusal::notTogether, "--lang is given twice");
    if (o.positional.size() < positionals && !onlyPrints)
        refuse(Refusal::missingArgument,
               std::string(o.positional.empty() ? "SCREEN" : "OUT.png") + " is missing");
    if (o.languagesGiven == 1) e.language = o.language;
    if (e.refusal != Refusal::none) o = {};
    return e;
}

MISHEN_FUZZ_UNSTEERED bool sameOptions(const CommandLineOptions& a, const CommandLineOptions& b) {
    const ProblemOptions &p = a.problem, &q = b.problem;
    return a.help == b.help && a.version == b.version && a.settings == b.settings &&
           a.fullscreen == b.fullscreen && a.wholeFactorsOnly == b.wholeFactorsOnly &&
           a.scaleGiven == b.scaleGiven && p.choice == q.choice && p.choicesGiven == q.choicesGiven &&
           p.answers == q.answers && p.answersFirst == q.answersFirst && p.answersLast == q.answersLast &&
           p.answersGiven == q.answersGiven && p.csv == q.csv && p.learnersFile == q.learnersFile &&
           p.learners == q.learners && p.learnersFilesGiven == q.learnersFilesGiven &&
           a.language == b.language && a.languagesGiven == b.languagesGiven &&
           a.momentSeconds == b.momentSeconds && a.positional == b.positional;
}

MISHEN_FUZZ_UNSTEERED void check(Reader reader, const std::vector<std::string_view>& arguments) {
    const Expected expected = model(reader, arguments);
    const ParsedCommandLine parsed = parseCommandLine(reader, arguments);
    if (parsed.refusal != expected.refusal)
        fuzz::failure(target, "line",
                      expected.refusal == Refusal::none ? "refused" : "taken, or refused otherwise");
    if (parsed.valid() != parsed.error.empty()) fuzz::failure(target, "line", "an error that says nothing");
    if (parsed.error != printableText(expected.error))
        fuzz::failure(target, "error", "not the line of the first refusal");
    if (!fuzz::terminalSafe(parsed.error)) fuzz::failure(target, "error", "a byte a terminal acts on");
    if (!sameOptions(parsed.options, expected.options))
        fuzz::failure(target, "options", "not what the arguments say");
    if (parsed.language != expected.language) fuzz::failure(target, "language", "not the line's one --lang");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool tableChecked = (checkTableIsModelled(), true);
    (void)tableChecked;
    fuzz::Reader in(data, size);
    std::vector<std::string_view> arguments;
    while (!in.atEnd()) arguments.push_back(in.until(0));
    for (const std::string_view a : arguments) checkShown(a);
    for (const Reader reader : {Reader::program, Reader::renderer}) check(reader, arguments);
    return 0;
}
