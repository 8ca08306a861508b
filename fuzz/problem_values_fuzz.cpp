// Fuzz target for the problem's values through every reader that takes them:
// the field reader itself, the command line's --problem, --variant and
// --answers for the program and the screen renderer, the page's address, and
// the data screen with the text typed into one of its fields. Each is checked
// against a model of the rules the values are read by (ValueModel.h), with
// the line, the address and the screen's keys written out here:
// - the reader gives the first fault the rules give, else the value; a value
//   taken is in its field's range, written back (formatFieldValue) it reads
//   the same, and it can be typed on the data screen key by key; a refusal,
//   in either wording, is one printable line naming the value and its range;
// - --problem splits its text at commas into h, L, v0 and g (g may be left
//   out), each given once, and names a decimal comma that split a value; a
//   refused line says the first refusal, printable, and sets nothing; a
//   taken one sets the problem alone, and written back it reads the same;
//   --variant and --answers likewise; a second --answers, or --variant with
//   --problem, is refused once both are read;
// - the page's address takes the values the same way, names the first
//   refused, refuses a name given twice and variant with the values, and
//   written back as its link writes it reads the same;
// - the data screen shows what was typed as far as the typing rule lets it,
//   refuses the rest with a note, and takes on Enter exactly what the rules
//   read from what it shows, naming the fault when they refuse it.
//
// Input: a selector byte, then the texts of h, L, v0 and g, each ended by a
// 0 byte (the last by the input's end; a text left out is the lesson's own
// value). The selector's bits:
//   0-1  the field the first text is typed into on the data screen
//   2    the command line's values as --name=value (else --name value)
//   3    the address's values with every byte percent-encoded (else only
//        '%', '&' and '+', which the address would read otherwise)
//   4    g left out of --problem and of the address
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataScreenPlaces.h"
#include "FuzzSupport.h"
#include "ValueModel.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Printable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/web/PageAddress.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"
#include "problem/ProblemOptions.h"
#include "problem/Variant.h"
#include "screens/Screens.h"
#include "shell/CommandLine.h"
#include "system/Keys.h"
#include "system/LessonContext.h"

namespace {

using namespace mishen;
using fuzz::enterWaits;
using fuzz::fieldNames;
using fuzz::messageLine;
using fuzz::modelReading;
using fuzz::padded;
using fuzz::reasonRow;
using fuzz::refusalRow;
using fuzz::valueCells;
using fuzz::valueColumn;

constexpr const char* target = "problem-values";
constexpr Reader readers[] = {Reader::program, Reader::renderer};
constexpr NumberRule variants{firstVariant, lastVariant, 0};
constexpr std::size_t fieldCount = problemFields.size();
// The data screen gets this many bytes of the text at most, a key each.
constexpr std::size_t typedKeys = 12;

// The data screen: the rows of its fields (the rest of its places:
// DataScreenPlaces.h).
constexpr int fieldRows[] = {9, 11, 13, 15};

const std::string expectedFields = "expected h=…, L=…, v0=… and g=… (g may be left out)";

MISHEN_FUZZ_UNSTEERED bool allInRange(const Problem& problem) {
    for (const ProblemFieldInfo& info : problemFields)
        if (!fieldAllows(info.field, fieldValue(problem, info.field))) return false;
    return true;
}

MISHEN_FUZZ_UNSTEERED bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

MISHEN_FUZZ_UNSTEERED void checkSaid(const std::string& line, const char* what) {
    if (line.empty()) fuzz::failure(target, what, "a refusal without a word");
    if (!fuzz::terminalSafe(line)) fuzz::failure(target, what, "a refusal that is not one printable line");
}

// --- the reader ----------------------------------------------------------------

// The written value named, with the range of the rule in the wording's words.
MISHEN_FUZZ_UNSTEERED void checkRefusalWords(const std::string& refusal, std::string_view name,
                                             std::string_view shown, const std::string& least,
                                             const std::string& most, Wording wording, const char* what) {
    checkSaid(refusal, what);
    if (!refusal.starts_with(std::string(name) + (shown.empty() ? "" : "=" + std::string(shown))))
        fuzz::failure(target, what, "a refusal not naming the value");
    const std::string range =
        wording == Wording::lesson ? "от " + least + " до " + most : least + " to " + most;
    if (!contains(refusal, range)) fuzz::failure(target, what, "a refusal without the range");
}

MISHEN_FUZZ_UNSTEERED void checkFieldReader(ProblemField field, std::string_view text) {
    const ProblemFieldInfo& info = fieldInfo(field);
    const ValueReading reading = readField(field, text), model = modelReading(text, fuzz::tableRule(field));
    if (reading.fault != model.fault)
        fuzz::failure(target, "field reader", "not the first fault the rules give");
    if (!reading.accepted()) {
        const std::string shown = printableText(text);
        for (const Wording wording : {Wording::commandLine, Wording::lesson})
            checkRefusalWords(fieldRefusal(field, info.key, shown, reading.fault, wording), info.key, shown,
                              formatFieldValue(field, info.least), formatFieldValue(field, info.most),
                              wording, "field reader");
        return;
    }
    if (reading.value != model.value || !fieldAllows(field, reading.value))
        fuzz::failure(target, "field reader", "not the value written, or outside its range");
    const std::string written = formatFieldValue(field, reading.value);
    const ValueReading again = readField(field, written);
    if (!again.accepted() || again.value != reading.value)
        fuzz::failure(target, "field reader", "written back, not read the same");
    // A value the field allows can be typed into it, as it is written.
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!typingRefusal(field, info.key, written.substr(0, i), written[i]).empty())
            fuzz::failure(target, "typing", "an allowed value that cannot be typed");
}

MISHEN_FUZZ_UNSTEERED void checkVariantReader(std::string_view text) {
    const ValueReading reading = readNumber(text, variantRule), model = modelReading(text, variants);
    if (reading.fault != model.fault || (reading.accepted() && reading.value != model.value))
        fuzz::failure(target, "variant reader", "not what the rules read");
    if (reading.accepted()) return;
    const std::string shown = printableText(text);
    checkSaid(variantRefusal(shown, reading.fault, Wording::commandLine), "variant reader");
    checkRefusalWords(variantRefusal(shown, reading.fault, Wording::lesson), "variant", shown, "1", "999",
                      Wording::lesson, "variant reader");
}

// --- the command line ----------------------------------------------------------

// What an option's value comes to: the options it sets, or why it is refused.
struct Outcome {
    std::string why;  // "" when taken
    ProblemOptions set;
};

// "h=2000,L=3000,v0=250[,g=9.8]": items split at commas (a comma at the end
// closes the last), each key=value of a field not given before, read by the
// rules; a bare run of digits after a value without a point is that value's
// decimal, cut off by the comma (refused as not whole where the value takes
// no decimals).
MISHEN_FUZZ_UNSTEERED Outcome modelProblem(std::string_view text) {
    Outcome o;
    Problem problem = lessonProblem;
    std::array<bool, fieldCount> seen{};
    std::string_view previous;
    const ProblemFieldInfo* previousInfo = nullptr;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        bool digits = !item.empty();
        for (const char c : item) digits = digits && fuzz::isDigit(c);
        if (equals == std::string_view::npos && digits && !previous.empty() && !contains(previous, ".")) {
            if (fuzz::tableRule(previousInfo->field).decimals == 0) {
                const std::string written =
                    std::string(previous.substr(previous.find('=') + 1)) + "," + std::string(item);
                o.why = fieldRefusal(previousInfo->field, previousInfo->key, written, ValueFault::notWhole,
                                     Wording::commandLine);
                return o;
            }
            o.why = std::string(previous) + "," + std::string(item) + ": write the decimal with a point (" +
                    std::string(previous) + "." + std::string(item) + "); a comma separates the values";
            return o;
        }
        const ProblemFieldInfo* info = nullptr;
        for (const ProblemFieldInfo& candidate : problemFields)
            if (equals != std::string_view::npos && candidate.key == item.substr(0, equals))
                info = &candidate;
        if (!info) {
            o.why = "'" + std::string(item) + "': " + expectedFields;
            return o;
        }
        if (seen[std::size_t(info->field)]) {
            o.why = std::string(info->key) + " is given twice";
            return o;
        }
        seen[std::size_t(info->field)] = true;
        const std::string_view value = item.substr(equals + 1);
        const ValueReading reading = modelReading(value, fuzz::tableRule(info->field));
        if (!reading.accepted()) {
            o.why = fieldRefusal(info->field, info->key, value, reading.fault, Wording::commandLine);
            return o;
        }
        setFieldValue(problem, info->field, reading.value);
        previous = item;
        previousInfo = info;
    }
    for (const ProblemFieldInfo& info : problemFields) {
        if (info.field != ProblemField::gravity && !seen[std::size_t(info.field)]) {
            o.why = std::string(info.key) + " is missing: " + expectedFields;
            return o;
        }
    }
    o.set.choice = {problem, 0};
    o.set.choicesGiven = 1;
    return o;
}

MISHEN_FUZZ_UNSTEERED Outcome modelVariant(std::string_view text) {
    Outcome o;
    const ValueReading reading = modelReading(text, variants);
    if (!reading.accepted()) {
        o.why = variantRefusal(text, reading.fault, Wording::commandLine);
        return o;
    }
    o.set.choice = variantChoice(reading.value);
    o.set.choicesGiven = 1;
    return o;
}

// "FIRST-LAST", or one variant: both read as variants, the first not after the last.
MISHEN_FUZZ_UNSTEERED Outcome modelAnswers(std::string_view text) {
    Outcome o;
    const std::size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    const ValueReading from = modelReading(first, variants), to = modelReading(last, variants);
    if (!from.accepted() || !to.accepted() || from.value > to.value) {
        o.why = "'" + std::string(text) +
                "': variants must be FIRST-LAST, from 1 to 999, the first not after the last";
        return o;
    }
    o.set.answers = true;
    o.set.answersGiven = 1;
    o.set.answersFirst = from.value;
    o.set.answersLast = to.value;
    return o;
}

struct Option {
    std::string_view name;
    std::string value;
};

// The reader's line: the renderer's two positional arguments first, then the options.
MISHEN_FUZZ_UNSTEERED ParsedCommandLine parse(Reader reader, bool joined,
                                              const std::vector<Option>& options) {
    std::vector<std::string> storage;
    if (reader == Reader::renderer) storage = {"demo", "d.png"};
    for (const Option& option : options) {
        if (joined) {
            storage.push_back(std::string(option.name) + "=" + option.value);
        } else {
            storage.emplace_back(option.name);
            storage.push_back(option.value);
        }
    }
    const std::vector<std::string_view> arguments(storage.begin(), storage.end());
    return parseCommandLine(reader, arguments);
}

MISHEN_FUZZ_UNSTEERED bool sameProblemOptions(const ProblemOptions& a, const ProblemOptions& b) {
    return a.choice == b.choice && a.answers == b.answers && a.answersFirst == b.answersFirst &&
           a.answersLast == b.answersLast && a.csv == b.csv && a.choicesGiven == b.choicesGiven &&
           a.answersGiven == b.answersGiven;
}

// The line as the options' outcome says: refused with `error` and nothing
// set, or taken with the problem's options `set` and nothing else.
MISHEN_FUZZ_UNSTEERED void checkParsed(const ParsedCommandLine& parsed, Reader reader, Refusal refusal,
                                       const std::string& error, const ProblemOptions& set,
                                       const char* what) {
    const CommandLineOptions& o = parsed.options;
    const CommandLineOptions none;
    const bool nothingElse = !o.help && !o.version && !o.settings && !o.fullscreen && !o.wholeFactorsOnly &&
                             !o.scaleGiven && o.momentSeconds == none.momentSeconds;
    if (refusal != Refusal::none) {
        if (parsed.refusal != refusal || parsed.error != printableText(error))
            fuzz::failure(target, what, "not refused with the first refusal");
        checkSaid(parsed.error, what);
        if (!nothingElse || !sameProblemOptions(o.problem, none.problem) || !o.positional.empty())
            fuzz::failure(target, what, "a refused line sets something");
        return;
    }
    if (!parsed.valid() || !parsed.error.empty()) fuzz::failure(target, what, "refused against the rules");
    const std::vector<std::string> positional =
        reader == Reader::renderer ? std::vector<std::string>{"demo", "d.png"} : std::vector<std::string>{};
    if (!nothingElse || !sameProblemOptions(o.problem, set) || o.positional != positional)
        fuzz::failure(target, what, "not what the line says");
}

MISHEN_FUZZ_UNSTEERED void checkOption(Reader reader, bool joined, std::string_view name,
                                       std::string_view value, const Outcome& outcome) {
    const ParsedCommandLine parsed = parse(reader, joined, {{name, std::string(value)}});
    const std::string what(name);
    if (!outcome.why.empty()) {
        checkParsed(parsed, reader, Refusal::refusedValue, what + ": " + outcome.why, {}, what.c_str());
        return;
    }
    checkParsed(parsed, reader, Refusal::none, "", outcome.set, what.c_str());
    const ProblemOptions& p = parsed.options.problem;
    if (!allInRange(p.choice.problem)) fuzz::failure(target, what.c_str(), "a value outside its range");
    // Written back as the program writes it, the same options.
    std::string again;
    if (name == "--answers") {
        again = std::to_string(p.answersFirst) + "-" + std::to_string(p.answersLast);
    } else if (name == "--variant") {
        again = std::to_string(p.choice.variant);
    } else {
        for (const ProblemFieldInfo& info : problemFields)
            again += (again.empty() ? "" : ",") + std::string(info.key) + "=" +
                     formatFieldValue(info.field, fieldValue(p.choice.problem, info.field));
    }
    const ParsedCommandLine reread = parse(reader, joined, {{name, again}});
    if (!reread.valid() || !sameProblemOptions(reread.options.problem, p))
        fuzz::failure(target, what.c_str(), "written back, not read the same");
}

// Two options on one line: the first refusal in order, else what does not go together.
MISHEN_FUZZ_UNSTEERED void checkPair(Reader reader, bool joined, const Option& first, const Outcome& one,
                                     const Option& second, const Outcome& two, const std::string& together) {
    const ParsedCommandLine parsed = parse(reader, joined, {first, second});
    if (!one.why.empty())
        checkParsed(parsed, reader, Refusal::refusedValue, std::string(first.name) + ": " + one.why, {},
                    "pair");
    else if (!two.why.empty())
        checkParsed(parsed, reader, Refusal::refusedValue, std::string(second.name) + ": " + two.why, {},
                    "pair");
    else
        checkParsed(parsed, reader, Refusal::notTogether, together, {}, "pair");
}

// --- the page's address ----------------------------------------------------------

MISHEN_FUZZ_UNSTEERED std::string encoded(std::string_view text, bool everyByte) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (!everyByte && c != '%' && c != '&' && c != '+') {
            out += c;
            continue;
        }
        out += '%';
        out += hex[std::uint8_t(c) >> 4];
        out += hex[std::uint8_t(c) & 0xF];
    }
    return out;
}

// What the page makes of its address: refused with `refusal` naming `name`,
// or the choice with the values left out from the lesson.
struct PageOutcome {
    std::string refusal;
    std::string name;
    ProblemChoice choice;
    std::vector<ProblemField> fromLesson;
};

MISHEN_FUZZ_UNSTEERED PageOutcome refusedPage(std::string refusal, std::string_view name) {
    PageOutcome o;
    o.refusal = std::move(refusal);
    o.name = name;
    return o;
}

// A value of the address refused as the lesson words it, else none.
MISHEN_FUZZ_UNSTEERED std::optional<PageOutcome> pageRefusal(ProblemField field, std::string_view text) {
    const ValueReading reading = modelReading(text, fuzz::tableRule(field));
    if (reading.accepted()) return std::nullopt;
    const std::string_view key = fieldInfo(field).key;
    return refusedPage(fieldRefusal(field, key, printableText(text), reading.fault, Wording::lesson), key);
}

MISHEN_FUZZ_UNSTEERED std::optional<PageOutcome> pageVariantRefusal(std::string_view text) {
    const ValueReading reading = modelReading(text, variants);
    if (reading.accepted()) return std::nullopt;
    return refusedPage(variantRefusal(printableText(text), reading.fault, Wording::lesson), "variant");
}

MISHEN_FUZZ_UNSTEERED void checkPage(std::string_view query, const PageOutcome& expected) {
    const PageAddress address = readPageAddress(query);
    if (address.wholeFactorsOnly) fuzz::failure(target, "page address", "a scale without scale=integer");
    if (address.refusal != expected.refusal || address.refusedName != expected.name)
        fuzz::failure(target, "page address", "not the first refusal");
    if (!address.refusal.empty()) checkSaid(address.refusal, "page address");
    if (!(address.choice == expected.choice) || address.fromLesson != expected.fromLesson)
        fuzz::failure(target, "page address", "not the address's problem");
}

// The address the page's link for the class writes for a choice, read back.
MISHEN_FUZZ_UNSTEERED void checkPageLink(const ProblemChoice& choice) {
    std::string link;
    if (choice.variant != 0) {
        link = "?variant=" + std::to_string(choice.variant);
    } else {
        for (const ProblemFieldInfo& info : problemFields)
            link += std::string(link.empty() ? "?" : "&") + std::string(parameterName(info.field)) + "=" +
                    formatFieldValue(info.field, fieldValue(choice.problem, info.field));
    }
    const PageAddress address = readPageAddress(link);
    if (!address.refusal.empty() || !(address.choice == choice))
        fuzz::failure(target, "page link", "written back, not read the same");
}

// Any address: a refusal is one printable line and leaves the lesson's data;
// a problem taken is in range and its link reads back the same.
MISHEN_FUZZ_UNSTEERED void checkAnyPage(std::string_view query) {
    const PageAddress address = readPageAddress(query);
    if (!address.refusal.empty()) {
        checkSaid(address.refusal, "page address");
        if (!fuzz::terminalSafe(address.refusedName))
            fuzz::failure(target, "page address", "a name with control characters");
        if (!(address.choice == ProblemChoice{}))
            fuzz::failure(target, "page address", "a refused address's problem taken");
        return;
    }
    if (!allInRange(address.choice.problem))
        fuzz::failure(target, "page address", "a value outside its range");
    if (!address.choice.isLessonOwn()) checkPageLink(address.choice);
}

MISHEN_FUZZ_UNSTEERED void checkPages(const std::array<std::string, fieldCount>& texts, bool everyByte,
                                      bool noGravity) {
    // The four values (or three).
    std::string query;
    std::optional<PageOutcome> refused;
    Problem problem = lessonProblem;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const ProblemField field = problemFields[i].field;
        if (noGravity && field == ProblemField::gravity) continue;
        query += (query.empty() ? "?" : "&") + std::string(parameterName(field)) + "=" +
                 encoded(texts[i], everyByte);
        if (!refused) refused = pageRefusal(field, texts[i]);
        setFieldValue(problem, field, modelReading(texts[i], fuzz::tableRule(field)).value);
    }
    PageOutcome taken;
    taken.choice = {problem, 0};
    if (noGravity) taken.fromLesson = {ProblemField::gravity};
    checkPage(query, refused ? *refused : taken);
    if (!refused) checkPageLink(taken.choice);

    // A variant; a variant with a value; a name given twice.
    const std::string variant = "?variant=" + encoded(texts[0], everyByte);
    refused = pageVariantRefusal(texts[0]);
    PageOutcome own;
    if (!refused) own.choice = variantChoice(modelReading(texts[0], variants).value);
    checkPage(variant, refused ? *refused : own);
    if (!refused) checkPageLink(own.choice);
    if (!refused) refused = pageRefusal(ProblemField::height, texts[1]);
    checkPage(
        variant + "&h=" + encoded(texts[1], everyByte),
        refused ? *refused
                : refusedPage("variant задаётся без h, L, v0 и g: вариант сам даёт свои данные", "variant"));
    refused = pageRefusal(ProblemField::height, texts[0]);
    checkPage("?h=" + encoded(texts[0], everyByte) + "&h=" + encoded(texts[1], everyByte),
              refused ? *refused : refusedPage("параметр h задан дважды", "h"));

    checkAnyPage(texts[0]);
}

// --- the data screen ---------------------------------------------------------------

struct DataScreen {
    HeadlessPlatform platform;
    Display& display;
    LessonContext context{platform};

    // One display for every run, made as new each time: its raster is not
    // allocated and cleared again for every input.
    DataScreen() : display(sharedDisplay()) {
        display.reset();
        display.setGraphicsMode();
        platform.setIdleLimit(1);
    }
    static Display& sharedDisplay() {
        static Display shared;
        return shared;
    }

    std::optional<bool> edit(Problem& problem) {
        try {
            return platform.drive(context, display, editProblem(display, context, problem));
        } catch (const ProgramStop& stop) {
            fuzz::failure(target, "data screen: program stop", stop.what());
        } catch (const std::exception& e) {
            fuzz::failure(target, "data screen: unexpected exception", e.what());
        }
    }
};

// The field's text typed key by key into the field, from the lesson's value
// shown there (which the first key that is taken replaces), then Enter.
MISHEN_FUZZ_UNSTEERED void checkDataScreen(std::size_t field, std::string_view text) {
    const ProblemField which = problemFields[field].field;
    const NumberRule rule = fuzz::tableRule(which);
    DataScreen screen;
    std::string typed = formatFieldValue(which, fieldValue(lessonProblem, which));
    bool fresh = true;
    const auto looks = [&screen, field](const std::string& shown, const std::string& refusal,
                                        std::string_view waits) {
        const std::string cells(
            screen.display.printedText(fieldRows[field]).substr(valueColumn - 1, valueCells));
        if (cells != padded(shown + "_", valueCells))
            fuzz::failure(target, "data screen", "a text other than what the field takes");
        if (screen.display.printedText(refusalRow) != messageLine(refusal))
            fuzz::failure(target, "data screen", "not the refusal of the key");
        if (screen.display.printedText(reasonRow) != messageLine(waits))
            fuzz::failure(target, "data screen", "not what waits for the value");
    };
    for (std::size_t i = 0; i < field; ++i) screen.platform.type(keys::down);
    screen.platform.then([looks, typed] { looks(typed, "", ""); });
    // The text's own Enter and Esc are left out: they would end the typing.
    for (const char c : text.substr(0, typedKeys)) {
        if (c == '\r' || c == '\x1b') continue;
        std::string note;
        if (std::string(1, c) == keys::backspace) {
            if (!typed.empty()) typed.pop_back();
            fresh = false;
        } else if (fuzz::isDigit(c) || fuzz::isSeparator(c)) {
            const std::string base = fresh ? "" : typed;
            if (fuzz::modelTypable(base, c, rule)) {
                typed = base + c;
                fresh = false;
            } else {
                note = typingRefusal(which, fieldNames[field], base, c);
                if (!note.starts_with(std::string(fieldNames[field]) + ": "))
                    fuzz::failure(target, "typing", "a note not naming the field");
                checkSaid(note, "typing");
                note += ".";
            }
        }
        screen.platform.type(std::string(1, c));
        screen.platform.then([looks, typed, note] { looks(typed, note, ""); });
    }
    const ValueReading reading = modelReading(typed, rule);
    screen.platform.type(keys::enter);
    if (!reading.accepted()) {
        const std::string refusal =
            fieldRefusal(which, fieldNames[field], typed, reading.fault, Wording::lesson) + ".";
        screen.platform.then([looks, typed, refusal] { looks(typed, refusal, enterWaits); });
        screen.platform.type(keys::escape);
    }
    Problem problem = lessonProblem;
    const std::optional<bool> accepted = screen.edit(problem);
    if (!accepted) fuzz::failure(target, "data screen", "still open after Enter and Esc");
    if (*accepted != reading.accepted())
        fuzz::failure(target, "data screen", "not what the rules read from the text it shows");
    Problem expected = lessonProblem;
    if (*accepted) setFieldValue(expected, which, reading.value);
    if (problem != expected) fuzz::failure(target, "data screen", "a problem other than the one shown");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    const std::uint8_t selector = in.byte();
    std::array<std::string, fieldCount> texts;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const ProblemFieldInfo& info = problemFields[i];
        texts[i] = in.atEnd() ? formatFieldValue(info.field, fieldValue(lessonProblem, info.field))
                              : std::string(in.until(0));
    }
    const std::size_t typedField = selector & 3;
    const bool joined = (selector & 4) != 0, everyByte = (selector & 8) != 0,
               noGravity = (selector & 16) != 0;

    for (std::size_t i = 0; i < fieldCount; ++i) {
        checkFieldReader(problemFields[i].field, texts[i]);
        checkFieldReader(problemFields[i].field, texts[0]);
    }
    checkVariantReader(texts[0]);

    std::string problem;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        if (noGravity && problemFields[i].field == ProblemField::gravity) continue;
        problem += (problem.empty() ? "" : ",") + std::string(problemFields[i].key) + "=" + texts[i];
    }
    for (const Reader reader : readers) {
        checkOption(reader, joined, "--problem", problem, modelProblem(problem));
        checkOption(reader, joined, "--problem", texts[0], modelProblem(texts[0]));
        checkOption(reader, joined, "--variant", texts[0], modelVariant(texts[0]));
        checkPair(reader, joined, {"--variant", texts[0]}, modelVariant(texts[0]), {"--problem", problem},
                  modelProblem(problem), "give one of --problem and --variant, once");
    }
    checkOption(Reader::program, joined, "--answers", texts[0], modelAnswers(texts[0]));
    checkPair(Reader::program, joined, {"--answers", texts[0]}, modelAnswers(texts[0]),
              {"--answers", texts[1]}, modelAnswers(texts[1]), "--answers is given twice");

    checkPages(texts, everyByte, noGravity);
    checkDataScreen(typedField, texts[0]);
    return 0;
}
