// The self-check's sheet: its fields in the data screen's frame, typing as
// on the data screen, the marks after Enter and what the pupil may ask for.
#include "screens/SelfCheck.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Font.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"
#include "screens/Form.h"
#include "system/Keys.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int arrowColumn = 11;
constexpr int labelColumn = 13;
constexpr int valueColumn = 45;
constexpr int valueCells = 8;  // the longest answer (7) and the cursor
constexpr int unitColumn = 54;
constexpr int markColumn = 59;
constexpr int solutionRow = 21;
constexpr int scoreRow = 23;
constexpr int noteRow = 24;
const std::string arrow(1, '\x1a');

struct AnswerLine {
    int row;
    Message label;                // the last line's follows the verdict (lastLabel)
    std::optional<Message> unit;  // the last line's follows the verdict (lastUnit)
    std::optional<Message> name;  // as a typing note names it
    NumberRule rule;              // how it is typed: α to a tenth, the rest to hundredths
};

// In the order of AnswerField; the last line's label and unit follow the verdict.
constexpr AnswerLine answerLines[] = {
    {9, Message::checkAngle, {}, Message::checkAngleName, {0, 900, 1}},
    {11, Message::checkFallTime, Message::unitSecond, Message::checkFallTimeName, {0, 99999, 2}},
    {13, Message::checkFlightTime, Message::unitSecond, Message::checkFlightTimeName, {0, 99999, 2}},
    {15, Message::checkMeets, {}, {}, {0, 0, 0}},
    {17, Message::checkLastEither, {}, Message::checkAnswerName, {0, 999999, 2}},
};
constexpr std::size_t verdictLine = std::size_t(AnswerField::meets);
constexpr std::size_t lastLine = std::size_t(AnswerField::last);
constexpr std::size_t solutionChoice = answerCount;

Message lastLabel(const SelfCheckSheet& sheet) {
    if (!sheet.meets) return Message::checkLastEither;
    return *sheet.meets ? Message::checkMeetHeight : Message::checkLeastSpeed;
}

std::optional<Message> lastUnit(const SelfCheckSheet& sheet) {
    if (!sheet.meets) return std::nullopt;
    return *sheet.meets ? Message::unitMetre : Message::unitMetrePerSecond;
}

std::string verdictText(const SelfCheckSheet& sheet) {
    if (!sheet.meets) return "";
    return std::string(screenText(*sheet.meets ? Message::checkYes : Message::checkNo));
}

std::string problemLine(const Problem& p) {
    return screenText(Message::checkProblem,
                      {{"h", std::to_string(p.height)},
                       {"L", std::to_string(p.distance)},
                       {"v0", std::to_string(p.shellSpeed)},
                       {"g", localNumber(formatFieldValue(ProblemField::gravity, p.gravityTenths))}});
}

// What the screen holds between keys.
struct Checking {
    bool fresh = true;    // the first key typed into a field replaces its text
    std::string refusal;  // a note on the last key, until the next
    AnswerMarks marks;
};

void draw(Display& display, const Problem& problem, const SelfCheckSheet& sheet, const Checking& checking) {
    display.clearScreen();
    display.setGraphicsMode();
    printAt(display, 1, 4, screenText(Message::checkKeys), cyan);
    printAt(display, 2, 4, screenText(Message::checkKeysVerdict), cyan);
    printAt(display, 4, keptMiddleColumn(34, Message::checkTitle), screenText(Message::checkTitle), white);
    const std::string given = problemLine(problem);
    printAt(display, 6, 41 - int(cellCount(given)) / 2, given, lightGrey);
    for (std::size_t i = 0; i < answerCount; ++i) {
        const AnswerLine& line = answerLines[i];
        const bool current = sheet.choice == i;
        const Message label = i == lastLine ? lastLabel(sheet) : line.label;
        // Labels end one blank before the value, with its "=".
        const std::string shown =
            paddedToCells(screenText(label), std::size_t(valueColumn - labelColumn - 1));
        printAt(display, line.row, labelColumn, shown + "=", white);
        std::string value = (i == verdictLine ? verdictText(sheet) : sheet.texts[i]) + (current ? "_" : "");
        if (value.size() < std::size_t(valueCells)) value.append(std::size_t(valueCells) - value.size(), ' ');
        printAt(display, line.row, valueColumn, value, current ? yellow : white);
        const std::optional<Message> unit = i == lastLine ? lastUnit(sheet) : line.unit;
        printAt(display, line.row, unitColumn, unit ? screenText(*unit) : "", white);
        if (sheet.marked) {
            const bool right = checking.marks.right[i];
            printAt(display, line.row, markColumn,
                    screenText(right ? Message::checkRight : Message::checkWrong),
                    right ? brightGreen : brightRed);
        }
    }
    printAt(display, solutionRow, labelColumn, screenText(Message::checkShowSolution), white);
    const int arrowRow = sheet.choice == solutionChoice ? solutionRow : answerLines[sheet.choice].row;
    printAt(display, arrowRow, arrowColumn, arrow, white);
    if (sheet.marked) {
        const int score = checking.marks.score();
        printAt(display, scoreRow, labelColumn,
                screenText(Message::checkScore, {{"score", std::to_string(score)}}),
                score == int(answerCount) ? brightGreen : yellow);
        if (score < int(answerCount))
            printAt(display, noteRow, labelColumn, screenText(Message::checkCorrect), lightGrey);
    }
    if (!checking.refusal.empty())
        printAt(display, sheet.marked ? noteRow + 1 : scoreRow, labelColumn, fontText(checking.refusal),
                brightRed);
    display.setTextColor(white);
    drawFormFrame(display);
}

// Whether the key (a letter as the font codes it) is one of the letters of the text.
bool isOneOf(std::string_view key, std::string_view letters) {
    for (std::size_t at = 0; at < letters.size();) {
        const bool wide = std::uint8_t(letters[at]) == extraGlyphLead && at + 1 < letters.size();
        const std::size_t length = wide ? 2 : 1;
        if (letters.substr(at, length) == key) return true;
        at += length;
    }
    return false;
}

// The verdict's keys: Left for «Да» and Right for «Нет», the letters that
// answer yes and no in the lesson's language (Д and Н, either case), and 1 and
// 0 for the on-screen digits.
bool chooseVerdict(SelfCheckSheet& sheet, const std::string& key) {
    if (key == keys::left || key == keys::right) {
        sheet.meets = key == keys::left;  // as «Да/Нет» reads
        return true;
    }
    if (key == keys::backspace) {
        sheet.meets.reset();
        return true;
    }
    if (isOneOf(key, screenText(Message::checkYesKeys)) || key == "1")
        sheet.meets = true;
    else if (isOneOf(key, screenText(Message::checkNoKeys)) || key == "0")
        sheet.meets = false;
    else
        return false;
    return true;
}

}  // namespace

PupilAnswers sheetAnswers(const SelfCheckSheet& sheet) {
    const auto number = [&sheet](AnswerField field) -> std::optional<double> {
        const std::size_t i = std::size_t(field);
        const NumberRule rule = answerLines[i].rule;
        const ValueReading reading = readNumber(sheet.texts[i], rule);
        if (!reading.accepted()) return std::nullopt;
        double value = reading.value;
        for (int d = 0; d < rule.decimals; ++d) value /= 10;
        return value;
    };
    return {number(AnswerField::alpha), number(AnswerField::fallTime), number(AnswerField::flightTime),
            sheet.meets, number(AnswerField::last)};
}

Task<SelfCheckEnd> checkYourself(Display& display, LessonContext& context, const Problem& problem,
                                 SelfCheckSheet& sheet) {
    // Digits, the comma and Backspace on the screen, for a whiteboard.
    const OfferedKeys offered(context, KeySet::problemData);
    Checking checking;
    if (sheet.marked) checking.marks = markAnswers(problem, sheetAnswers(sheet));
    for (;;) {
        draw(display, problem, sheet, checking);
        const std::string key = co_await context.key();
        checking.refusal.clear();
        if (key == keys::escape) co_return SelfCheckEnd::leave;
        if (key == keys::f3) co_return SelfCheckEnd::shoot;
        if (key == keys::up || key == keys::down) {
            const std::size_t choices = answerCount + 1;
            sheet.choice =
                key == keys::down ? (sheet.choice + 1) % choices : (sheet.choice + choices - 1) % choices;
            checking.fresh = true;
            continue;
        }
        if (key == keys::enter) {
            if (sheet.choice == solutionChoice) co_return SelfCheckEnd::showSolution;
            checking.marks = markAnswers(problem, sheetAnswers(sheet));
            sheet.marked = true;
            context.announce(
                plainText(Message::checkScoreSaid, {{"score", std::to_string(checking.marks.score())}}));
            continue;
        }
        if (sheet.choice == solutionChoice) continue;
        // A changed answer is not marked until the next Enter.
        bool changed = false;
        if (sheet.choice == verdictLine) {
            changed = chooseVerdict(sheet, key);
        } else {
            std::string& text = sheet.texts[sheet.choice];
            const std::string before = text;
            const AnswerLine& line = answerLines[sheet.choice];
            typeInto(text, checking.fresh, key, line.rule, line.name ? plainText(*line.name) : "",
                     checking.refusal);
            changed = text != before;
        }
        if (changed) sheet.marked = false;
    }
}

}  // namespace mishen
