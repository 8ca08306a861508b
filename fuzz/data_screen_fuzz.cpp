// Fuzz target for the data screen (editProblem) under any keys: digits, the
// point and the comma, Backspace, Up and Down, Enter, Esc and any other
// character or extended key, on the headless platform, session after session
// from the problem the last one left. The screen is checked after every key
// against a model of it, written from its rules and those of the values
// (ValueModel.h): each field shows its text, the current one with the cursor,
// and nothing but what the typing rule lets into it (a key it refuses leaves
// the text and says why in a note naming the field); the first key taken
// replaces a text just come to; the arrow is at one line; a field is left,
// and Enter accepts, only when the rules read its text as a value in range,
// else the refusal names the field, what it shows and the fault, and the line
// below says what waits for it; Enter on «По умолчанию» brings back the
// lesson's values; nothing stops the program. An accepted problem holds the
// values the fields showed and, opened again, shows them as they are written
// and is accepted unchanged; Esc leaves the problem as it was.
//
// Input: the first session's problem (h, L, V0, g: a 16-bit number each,
// taken into its range), then keys until the end or the 64th, each a byte:
//   0-7    Up, Down, Enter, Esc, Backspace, Left, Shift+Up, F2
//   8-17   the digits 0-9
//   18-19  the point and the comma
//   20-    the byte itself as a typed character
// Numbers are little-endian; missing bytes read as 0.
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "DataScreenPlaces.h"
#include "FuzzSupport.h"
#include "ProblemInput.h"
#include "ValueModel.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"
#include "screens/Screens.h"
#include "system/Keys.h"
#include "system/LessonContext.h"

namespace {

using namespace mishen;
using fuzz::enterWaits;
using fuzz::fieldNames;
using fuzz::messageLine;
using fuzz::padded;
using fuzz::reasonRow;
using fuzz::refusalRow;
using fuzz::valueCells;
using fuzz::valueColumn;

constexpr const char* target = "data-screen";
constexpr int maxKeys = 64;

const std::string keyTable[] = {
    keys::up, keys::down, keys::enter, keys::escape, keys::backspace, keys::left, keys::shiftUp, keys::f2,
};
static_assert(std::size(keyTable) == 8);

// The screen's lines: the four fields, then «По умолчанию»; where the arrow
// stands (the rest of its places: DataScreenPlaces.h).
constexpr int choiceRows[] = {9, 11, 13, 15, 18};
constexpr std::size_t fieldCount = 4;
constexpr std::size_t choices = std::size(choiceRows);
constexpr std::size_t arrowColumn = 11;
constexpr std::string_view leaveWaits = "Другое поле - когда значение допустимо; Esc - выход.";
constexpr char arrow = '\x1a';

Display& sharedDisplay() {
    // One raster for every run, made as new for each.
    static Display display;
    return display;
}

// The screen as its rules say it must be after each key.
struct Model {
    std::array<std::string, fieldCount> texts;
    std::size_t choice = 0;  // a field, or «По умолчанию»
    bool fresh = true;       // the next key taken replaces the text
    std::string refusal;     // UTF-8, with its full stop
    std::string_view waits;
    enum class End { open, accepted, left } end = End::open;
    Problem accepted;

    MISHEN_FUZZ_UNSTEERED explicit Model(const Problem& problem) { show(problem); }

    MISHEN_FUZZ_UNSTEERED void show(const Problem& problem) {
        for (std::size_t i = 0; i < fieldCount; ++i) {
            const ProblemField field = problemFields[i].field;
            texts[i] = formatFieldValue(field, fieldValue(problem, field));
        }
    }

    MISHEN_FUZZ_UNSTEERED ValueReading reading(std::size_t i) const {
        return fuzz::modelReading(texts[i], fuzz::tableRule(problemFields[i].field));
    }

    // The refusal of the field's text, when the rules refuse it.
    MISHEN_FUZZ_UNSTEERED bool refuse(std::size_t i) {
        const ValueReading value = reading(i);
        if (value.accepted()) return false;
        refusal =
            fieldRefusal(problemFields[i].field, fieldNames[i], texts[i], value.fault, Wording::lesson) + ".";
        return true;
    }

    MISHEN_FUZZ_UNSTEERED void take(const std::string& key, const Problem& problem) {
        refusal.clear();
        waits = {};
        const bool onField = choice < fieldCount;
        if (key == keys::escape) {
            end = End::left;
        } else if (key == keys::up || key == keys::down) {
            if (onField && refuse(choice)) {
                waits = leaveWaits;
                return;
            }
            choice = key == keys::down ? (choice + 1) % choices : (choice + choices - 1) % choices;
            fresh = true;
        } else if (key == keys::enter && !onField) {
            show(lessonProblem);
            choice = 0;
            fresh = true;
        } else if (key == keys::enter) {
            accepted = problem;
            for (std::size_t i = 0; i < fieldCount; ++i) {
                if (refuse(i)) {
                    choice = i;
                    fresh = false;
                    waits = enterWaits;
                    return;
                }
                setFieldValue(accepted, problemFields[i].field, reading(i).value);
            }
            end = End::accepted;
        } else if (onField && key == keys::backspace) {
            if (!texts[choice].empty()) texts[choice].pop_back();
            fresh = false;
        } else if (onField && key.size() == 1 && (fuzz::isDigit(key[0]) || fuzz::isSeparator(key[0]))) {
            const ProblemField field = problemFields[choice].field;
            const std::string base = fresh ? std::string() : texts[choice];
            if (fuzz::modelTypable(base, key[0], fuzz::tableRule(field))) {
                texts[choice] = base + key;
                fresh = false;
                return;
            }
            const std::string note = typingRefusal(field, fieldNames[choice], base, key[0]);
            if (!note.starts_with(std::string(fieldNames[choice]) + ": "))
                fuzz::failure(target, "typing", "a note not naming the field");
            refusal = note + ".";
        }
    }
};

struct Screen {
    fuzz::Reader& in;
    HeadlessPlatform platform;
    Display& display = sharedDisplay();
    LessonContext context{platform};
    int keysTyped = 0;
    int session = 0;  // an action of an ended session does nothing
    std::optional<Model> model;

    explicit Screen(fuzz::Reader& input) : in(input) {
        display.reset();
        display.setGraphicsMode();
        platform.setIdleLimit(1);
    }

    // The screen as the model says, as it waits for the next key.
    MISHEN_FUZZ_UNSTEERED void checkScreen() const {
        for (std::size_t i = 0; i < choices; ++i) {
            const std::string_view row = display.printedText(choiceRows[i]);
            if ((row[arrowColumn - 1] == arrow) != (model->choice == i))
                fuzz::failure(target, "arrow", "not at the line chosen alone");
            if (i == fieldCount) continue;
            const std::string shown = model->texts[i] + (model->choice == i ? "_" : "");
            if (row.substr(valueColumn - 1, valueCells) != padded(shown, valueCells))
                fuzz::failure(target, "field", "a text other than what the field takes");
        }
        if (!fuzz::terminalSafe(model->refusal)) fuzz::failure(target, "refusal", "not one printable line");
        if (display.printedText(refusalRow) != messageLine(model->refusal))
            fuzz::failure(target, "refusal", "not the refusal of the key");
        if (display.printedText(reasonRow) != messageLine(model->waits))
            fuzz::failure(target, "refusal", "not what waits for the value");
    }

    void next(int from, const Problem& problem) {
        if (from != session) return;
        checkScreen();
        if (in.atEnd() || keysTyped++ >= maxKeys) return;
        const std::uint8_t event = in.byte();
        std::string key;
        if (event < 8)
            key = keyTable[event];
        else if (event < 18)
            key = std::string(1, char('0' + event - 8));
        else if (event < 20)
            key = event == 18 ? "." : ",";
        else
            key = std::string(1, char(event));
        model->take(key, problem);
        platform.type(key);
        if (model->end == Model::End::open) platform.then([this, from, &problem] { next(from, problem); });
    }

    std::optional<bool> edit(Problem& problem) {
        try {
            return platform.drive(context, display, editProblem(display, context, problem));
        } catch (const ProgramStop& stop) {
            fuzz::failure(target, "program stop", stop.what());
        } catch (const std::exception& e) {
            fuzz::failure(target, "unexpected exception", e.what());
        }
    }

    // One session from `problem`; false once the keys have run out.
    bool run(Problem& problem) {
        const Problem before = problem;
        model.emplace(problem);
        const int from = ++session;
        platform.then([this, from, &before] { next(from, before); });
        const std::optional<bool> accepted = edit(problem);
        if (!accepted) {
            // The keys ran out with the screen open, as the model has it.
            if (model->end != Model::End::open) fuzz::failure(target, "screen", "open after Enter or Esc");
            return false;
        }
        if (*accepted != (model->end == Model::End::accepted) || model->end == Model::End::open)
            fuzz::failure(target, "screen", "left other than by an accepting Enter or Esc");
        if (problem != (*accepted ? model->accepted : before))
            fuzz::failure(target, "screen", "a problem other than the fields showed, or changed by Esc");
        if (*accepted) reopen(problem);
        return true;
    }

    // Opened again, the screen shows the values as written and takes them as they are.
    void reopen(const Problem& problem) {
        Problem again = problem;
        model.emplace(problem);
        const int from = ++session;
        platform.then([this, from] {
            if (from == session) checkScreen();
        });
        platform.type(keys::enter);
        if (edit(again) != true || again != problem)
            fuzz::failure(target, "opened again", "not accepted unchanged");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    Problem problem = fuzz::problemFrom(in);

    Screen screen(in);
    while (screen.run(problem)) {}
    return 0;
}
