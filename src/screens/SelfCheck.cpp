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
#include "display/TextBox.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"
#include "screens/Form.h"
#include "system/Keys.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int arrowColumn = 11;
constexpr int valueColumn = 45;
constexpr int valueCells = 8;  // the longest answer (7) and the cursor
// The key lines over the title.
constexpr TextBox keysBox = {1, 4, 77, 1, Align::left};
constexpr TextBox keysVerdictBox = {2, 4, 77, 1, Align::left};
// Centred where the Russian title was centred by hand; the problem's line
// about column 41, the odd cell to the right.
constexpr TextBox titleBox = {4, 1, 78, 1, Align::centre};
constexpr TextBox problemBox = {6, 2, 79, 1, Align::centre};
// A label runs up to the "=" before the value (column 44).
constexpr TextBox labelBox(int row) { return {row, 13, 31, 1, Align::left}; }
constexpr int equalsColumn = valueColumn - 1;
constexpr TextBox unitBox(int row) { return {row, 54, 4, 1, Align::left}; }
// The marks and «Показать решение» (under the frame) up to column 74, a blank
// cell before the frame's inner line at pixel 600.
constexpr TextBox markBox(int row) { return {row, 59, 16, 1, Align::left}; }
constexpr TextBox solutionBox = {21, 13, 62, 1, Align::left};
constexpr int solutionRow = solutionBox.row;
// Under the frame, each text under the last one's last row, each of up to
// two rows: the score, what to do about wrong answers, a refusal; a refusal
// before any marks stands where the score would.
constexpr int scoreRow = 23;
constexpr TextBox noteBox(int row) { return {row, 13, 68, 2, Align::left}; }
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
    printInBox(display, screenText(Message::checkKeys), keysBox, cyan);
    printInBox(display, screenText(Message::checkKeysVerdict), keysVerdictBox, cyan);
    printInBox(display, screenText(Message::checkTitle), titleBox, white);
    printInBox(display, problemLine(problem), problemBox, lightGrey);
    for (std::size_t i = 0; i < answerCount; ++i) {
        const AnswerLine& line = answerLines[i];
        const bool current = sheet.choice == i;
        const Message label = i == lastLine ? lastLabel(sheet) : line.label;
        printInBox(display, screenText(label), labelBox(line.row), white);
        printAt(display, line.row, equalsColumn, "=", white);
        std::string value = (i == verdictLine ? verdictText(sheet) : sheet.texts[i]) + (current ? "_" : "");
        if (value.size() < std::size_t(valueCells)) value.append(std::size_t(valueCells) - value.size(), ' ');
        printAt(display, line.row, valueColumn, value, current ? yellow : white);
        const std::optional<Message> unit = i == lastLine ? lastUnit(sheet) : line.unit;
        if (unit) printInBox(display, screenText(*unit), unitBox(line.row), white);
        if (sheet.marked) {
            const bool right = checking.marks.right[i];
            printInBox(display, screenText(right ? Message::checkRight : Message::checkWrong),
                       markBox(line.row), right ? brightGreen : brightRed);
        }
    }
    printInBox(display, screenText(Message::checkShowSolution), solutionBox, white);
    const int arrowRow = sheet.choice == solutionChoice ? solutionRow : answerLines[sheet.choice].row;
    printAt(display, arrowRow, arrowColumn, arrow, white);
    int noteRow = scoreRow;
    if (sheet.marked) {
        const int score = checking.marks.score();
        noteRow += printInBox(display, screenText(Message::checkScore, {{"score", std::to_string(score)}}),
                              noteBox(noteRow), score == int(answerCount) ? brightGreen : yellow);
        if (score < int(answerCount))
            noteRow += printInBox(display, screenText(Message::checkCorrect), noteBox(noteRow), lightGrey);
        else
            ++noteRow;  // a refusal keeps its row under the score
    }
    if (!checking.refusal.empty())
        printInBox(display, fontText(checking.refusal), noteBox(noteRow), brightRed);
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
