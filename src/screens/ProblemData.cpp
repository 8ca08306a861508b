// The data screen: the teacher types the problem's four values, each shown
// with its unit and range, in a double brown frame like the statement's.
// Up and Down move between the fields and «По умолчанию», digits and
// Backspace edit, Enter accepts, Esc leaves the problem as it was. What may be
// typed and what is refused is the problem's one reader's (problem/FieldReader).
#include <array>
#include <cstddef>
#include <optional>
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
#include "screens/Screens.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int arrowColumn = 11;
constexpr int valueColumn = 45;
constexpr int valueCells = 6;  // the longest text typed (4) and the cursor, with room
// The key lines over the frame; the second may wrap into the blank row under it.
constexpr TextBox keysBox = {1, 4, 77, 1, Align::left};
constexpr TextBox keysEscBox = {2, 4, 77, 2, Align::left};
// Centred where the Russian title was centred by hand.
constexpr TextBox titleBox = {5, 1, 79, 1, Align::centre};
// A field's label: its words, then in its last three cells the value's symbol
// and "=" ("h ="; for the shell speed, blanks and "=", the V0 symbol drawn
// over them), which stand just before the value whatever the words. The words
// end a blank before the symbol and may wrap into the blank row under them.
constexpr int symbolColumn = valueColumn - 3;
constexpr std::size_t symbolCells = 3;
constexpr TextBox wordsBox(int row, int width) { return {row, 13, width, 2, Align::left}; }
// The unit; the range and «По умолчанию» up to column 74, a blank cell before
// the frame's inner line at pixel 600.
constexpr TextBox unitBox(int row) { return {row, 52, 6, 1, Align::left}; }
constexpr TextBox rangeBox(int row) { return {row, 59, 16, 1, Align::left}; }
constexpr TextBox defaultsBox = {18, 13, 62, 1, Align::left};
constexpr int defaultsRow = defaultsBox.row;
// Under the frame: the refusal, and under it why a move or Enter waits;
// each may take two rows, the second text starting under the first's last.
constexpr int refusalRow = 22;
constexpr TextBox noteBox(int row) { return {row, 13, 68, 2, Align::left}; }
const std::string arrow(1, '\x1a');

// The fields in the order of problemFields, each on its row with its label;
// the shell speed's label words end a blank before the V0 symbol (columns 40-43).
struct FieldLine {
    int row;
    Message label;
    int wordsWidth;
    std::string_view name;  // as the refusal names the value
};

constexpr FieldLine fieldLines[] = {
    {9, Message::dataHeight, 28, "h"},
    {11, Message::dataDistance, 28, "L"},
    {13, Message::dataShellSpeed, 26, "Vo"},
    {15, Message::dataGravity, 28, "g"},
};
constexpr std::size_t fieldCount = std::size(fieldLines);
constexpr std::size_t defaultsChoice = fieldCount;  // the line «По умолчанию»

// V0 in the blanks of the shell speed's label (columns 40-43), 3 pixels below the row's top.
constexpr int v0X = 8 * 39, v0Y = 16 * 12 + 3;

// The label's words in their box and its symbol at its column.
void printLabel(Display& display, const FieldLine& line) {
    const std::string_view label = screenText(line.label);
    const std::size_t cells = cellCount(label);
    std::size_t symbol = 0;  // the byte the symbol starts at
    for (std::size_t cell = 0; cell + symbolCells < cells; ++cell) symbol += cellBytes(label, symbol);
    std::size_t wordsEnd = symbol;
    while (wordsEnd > 0 && label[wordsEnd - 1] == ' ') --wordsEnd;
    printInBox(display, label.substr(0, wordsEnd), wordsBox(line.row, line.wordsWidth), white);
    printAt(display, line.row, symbolColumn, label.substr(symbol), white);
}

std::string rangeText(ProblemField field) {
    const ProblemFieldInfo& info = fieldInfo(field);
    return screenText(Message::valueRange, {{"least", localNumber(formatFieldValue(field, info.least))},
                                            {"most", localNumber(formatFieldValue(field, info.most))}});
}

// What the screen holds while the teacher types.
struct Editing {
    std::array<std::string, fieldCount> texts;  // as typed
    std::size_t choice = 0;                     // a field, or defaultsChoice
    bool fresh = true;                          // the first digit replaces the text
    std::string refusal;                        // shown in red until the next key
    std::optional<Message> waits;               // under it: what waits for an allowed value
};

void fillTexts(Editing& editing, const Problem& problem) {
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const ProblemField field = problemFields[i].field;
        editing.texts[i] = localNumber(formatFieldValue(field, fieldValue(problem, field)));
    }
}

void draw(Display& display, const Editing& editing) {
    display.clearScreen();
    display.setGraphicsMode();
    printInBox(display, screenText(Message::dataKeys), keysBox, cyan);
    printInBox(display, screenText(Message::dataKeysEsc), keysEscBox, cyan);
    printInBox(display, screenText(Message::dataTitle), titleBox, white);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const FieldLine& line = fieldLines[i];
        const ProblemField field = problemFields[i].field;
        const bool current = editing.choice == i;
        printLabel(display, line);
        std::string value = editing.texts[i] + (current ? "_" : "");
        if (value.size() < valueCells) value.append(valueCells - value.size(), ' ');
        printAt(display, line.row, valueColumn, value, current ? yellow : white);
        printInBox(display, screenText(fieldInfo(field).unit), unitBox(line.row), white);
        printInBox(display, rangeText(field), rangeBox(line.row), lightGrey);
    }
    printInBox(display, screenText(Message::dataDefaults), defaultsBox, white);
    const int arrowRow = editing.choice == defaultsChoice ? defaultsRow : fieldLines[editing.choice].row;
    printAt(display, arrowRow, arrowColumn, arrow, white);
    int noteRow = refusalRow;
    if (!editing.refusal.empty())
        noteRow += printInBox(display, fontText(editing.refusal), noteBox(noteRow), brightRed);
    if (editing.waits) printInBox(display, screenText(*editing.waits), noteBox(noteRow), lightGrey);
    display.setTextColor(white);

    placeSymbol(display, v0Symbol, v0X, v0Y, white);
    drawFormFrame(display);
}

// "" when the field's text is a value in its range, else the refusal.
std::string refusalOf(const Editing& editing, std::size_t i) {
    const ProblemField field = problemFields[i].field;
    const ValueReading reading = readField(field, editing.texts[i]);
    if (reading.accepted()) return "";
    return fieldRefusal(field, fieldLines[i].name, editing.texts[i], reading.fault, Wording::lesson) + ".";
}

}  // namespace

Task<bool> editProblem(Display& display, LessonContext& context, Problem& problem) {
    // Digits, the comma and Backspace on the screen, for a whiteboard.
    const OfferedKeys offered(context, KeySet::problemData);
    Editing editing;
    fillTexts(editing, problem);
    for (;;) {
        draw(display, editing);
        const std::string key = co_await context.key();
        editing.refusal.clear();
        editing.waits = {};
        if (key == keys::escape) co_return false;
        const bool onField = editing.choice < fieldCount;
        if (key == keys::up || key == keys::down) {
            // A field is left only with a value the problem allows.
            if (onField) editing.refusal = refusalOf(editing, editing.choice);
            if (!editing.refusal.empty()) {
                editing.waits = Message::dataWaitsField;
                continue;
            }
            const std::size_t choices = fieldCount + 1;
            editing.choice =
                key == keys::down ? (editing.choice + 1) % choices : (editing.choice + choices - 1) % choices;
            editing.fresh = true;
        } else if (key == keys::enter) {
            if (!onField) {
                fillTexts(editing, lessonProblem);
                editing.choice = 0;
                editing.fresh = true;
                continue;
            }
            Problem typed = problem;
            for (std::size_t i = 0; i < fieldCount && editing.refusal.empty(); ++i) {
                editing.refusal = refusalOf(editing, i);
                if (!editing.refusal.empty()) {
                    editing.choice = i;
                    editing.fresh = false;
                } else {
                    setFieldValue(typed, problemFields[i].field,
                                  readField(problemFields[i].field, editing.texts[i]).value);
                }
            }
            if (!editing.refusal.empty()) {
                editing.waits = Message::dataWaitsEnter;
                continue;
            }
            problem = typed;
            co_return true;
        } else if (onField) {
            const std::size_t i = editing.choice;
            typeInto(editing.texts[i], editing.fresh, key, ruleOf(problemFields[i].field), fieldLines[i].name,
                     editing.refusal);
        }
    }
}

}  // namespace mishen
