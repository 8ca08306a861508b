// The answer sheet's two forms from one list of rounded answers: the table
// in the current language's words and notation, the CSV the same in every
// language.
#include "problem/AnswerSheet.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "problem/Problem.h"
#include "problem/Variant.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// One variant's data and answers as written.
struct AnswerRow {
    // answerRow fills this struct by position, so a member added or moved here must be added or
    // moved in its return list too. Two neighbouring strings swapped would still compile and put
    // their values under the wrong headings.
    std::string variant, h, distance, v0, g;
    std::string alpha;         // to a tenth of a degree
    std::string wholeDegrees;  // as the solution's result line gives it
    std::string tanAlpha, t1, t2;
    // Decides which of the strings after it are filled: the meeting's time and height when true,
    // the least V0 when false. The others stay empty.
    bool meets;
    std::string meetTime, meetHeight, leastV0;  // the meeting's, or the least V0 where they do not meet
};

// Both forms take their digits from here, so the table and the CSV cannot round one answer
// differently. The strings are kept as the CSV needs them, and tableLine alone puts them into the
// language's notation with localNumber.
AnswerRow answerRow(int number) {
    const Problem problem = variantProblem(number);
    const ProblemAnswer answer = solve(problem);
    return {std::to_string(number), std::to_string(problem.height), std::to_string(problem.distance),
            std::to_string(problem.shellSpeed),
            formatFieldValue(ProblemField::gravity, problem.gravityTenths),
            formatFixed(answer.alphaDegrees, 1), std::to_string(wholeDegrees(answer.alphaDegrees)),
            formatFixed(answer.tanAlpha, 2), formatFixed(answer.bombFallTime, 1),
            formatFixed(answer.shellTime, 1), answer.meetsInAir,
            // They meet when the shell reaches the bomb's vertical: at t2.
            answer.meetsInAir ? formatFixed(answer.shellTime, 1) : "",
            answer.meetsInAir ? formatFixed(answer.meetHeight, 0) : "",
            answer.meetsInAir ? "" : formatFixed(answer.leastShellSpeed, 1)};
}

// Pads by the width shown, not by bytes, since a sign such as α takes two bytes in UTF-8. The
// comparison comes before the subtraction because the sizes are unsigned and would wrap. A text
// wider than the column is left whole and pushes the rest of its line to the right.
std::string rightAligned(std::string_view text, std::size_t width) {
    const std::size_t shown = shownWidth(text);
    return std::string(shown < width ? width - shown : 0, ' ') + std::string(text);
}

// The physics' own signs, the same in every language, put into the headings' slots.
constexpr std::string_view shellSpeedSign = "V₀";
constexpr std::string_view angleSign = "α";

// Gives both signs whichever heading is asked for, so that tableLayout can treat all the columns
// alike.
std::string filledSigns(Message message) {
    return plainText(message, {{"v0", std::string(shellSpeedSign)}, {"alpha", std::string(angleSign)}});
}

// A column is as wide as its least width or its heading, whichever is wider.
struct Column {
    Message heading;
    std::size_t leastWidth;  // room for its every value ("29.6 (30)" for α) and the Russian heading
};

// The order is that of the cells in tableLine, matched by index alone. A column added here needs
// its cell there at the same place, or the loop there reads past its array. The answer in words
// comes last on the line and needs no width, so it has no entry.
constexpr std::array<Column, 8> columns{{
    {Message::sheetVariant, 7},
    {Message::sheetHeight, 6},
    {Message::sheetDistance, 6},
    {Message::sheetShellSpeed, 8},
    {Message::sheetAngle, 10},
    {Message::sheetTangent, 5},
    {Message::sheetBombTime, 6},
    {Message::sheetShellTime, 6},
}};

// The columns' headings and widths in the current language.
struct TableLayout {
    std::array<std::string, columns.size()> headings;
    std::array<std::size_t, columns.size()> widths;
};

// Made once for a table and passed to its heading and to each line, so that they share the same
// widths.
TableLayout tableLayout() {
    TableLayout layout;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        layout.headings[i] = filledSigns(columns[i].heading);
        // With a least width of 7, a heading of 9 characters makes the column 9 wide, and one of 4
        // leaves it at 7.
        layout.widths[i] = std::max(columns[i].leastWidth, shownWidth(layout.headings[i]));
    }
    return layout;
}

std::string tableHeading(const TableLayout& layout) {
    std::string heading;
    for (std::size_t i = 0; i < columns.size(); ++i)
        heading += rightAligned(layout.headings[i], layout.widths[i]) + "  ";
    // The last heading is not padded, as nothing has to line up after it.
    return heading + std::string(plainText(Message::sheetAnswer)) + "\n";
}

std::string tableLine(const TableLayout& layout, int number) {
    const AnswerRow row = answerRow(number);
    // α to a tenth, and in brackets the whole degrees the solution gives.
    const std::string alpha = localNumber(row.alpha) + " (" + row.wholeDegrees + ")";
    // Same order as columns. The angle's cell "29.6 (30)" shows 9 characters, so a column of 10
    // puts one space before it.
    const std::string cells[] = {row.variant,
                                 row.h,
                                 row.distance,
                                 row.v0,
                                 alpha,
                                 localNumber(row.tanAlpha),
                                 localNumber(row.t1),
                                 localNumber(row.t2)};
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) line += rightAligned(cells[i], layout.widths[i]) + "  ";
    // Each sentence uses only the strings answerRow filled for its case. The height is rounded to
    // a whole number and has no separator to turn into the language's notation.
    line += row.meets ? plainText(Message::sheetMeets,
                                  {{"time", localNumber(row.meetTime)}, {"height", row.meetHeight}})
                      : plainText(Message::sheetMisses,
                                  {{"v0", std::string(shellSpeedSign)}, {"least", localNumber(row.leastV0)}});
    return line + '\n';
}

// The names must stay in the order in which csvLine writes its cells. The line end belongs to the
// heading, and learnerCsv puts its own first column before it.
constexpr std::string_view csvHeading =
    "variant,h,L,v0,g,alpha_deg,t1_s,t2_s,meets,meet_height_m,least_v0,tg_alpha,meet_time_s\n";

// The cells are written without quotes, so none may hold a comma. That is why localNumber, which
// may write a decimal comma, is not used here.
std::string csvLine(int number) {
    const AnswerRow row = answerRow(number);
    std::string line;
    for (const std::string* cell :
         {&row.variant, &row.h, &row.distance, &row.v0, &row.g, &row.alpha, &row.t1, &row.t2})
        line += *cell + ",";
    // An empty cell keeps its comma, so the later columns stay in place: a variant that does not
    // meet, with a least V0 of 31.5 and a tangent of 0.58, ends in "0,,31.5,0.58,".
    return line + (row.meets ? "1" : "0") + "," + row.meetHeight + "," + row.leastV0 + "," + row.tanAlpha +
           "," + row.meetTime + "\n";
}

std::string leftAligned(std::string_view text, std::size_t width) {
    const std::size_t shown = shownWidth(text);
    return std::string(text) + std::string(shown < width ? width - shown : 0, ' ');
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A quote inside a quoted field is doubled: a"b becomes "a""b". Blanks at either end also call for
// quotes, so that a reader which trims bare fields keeps them. The emptiness test must come before
// front and back, which need a character.
std::string csvField(std::string_view text) {
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
    if (!quoted) return std::string(text);
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

std::string answerTable(int first, int last) {
    const TableLayout layout = tableLayout();
    std::string table = tableHeading(layout);
    for (int number = first; number <= last; ++number) table += tableLine(layout, number);
    return table;
}

std::string answerCsv(int first, int last) {
    std::string csv(csvHeading);
    for (int number = first; number <= last; ++number) csv += csvLine(number);
    return csv;
}

// The ids are copied out of the list, so they may outlive the text it views. Repeated ids are
// kept, one row for each.
std::vector<std::string> learnerIds(std::string_view list) {
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
    // Left in place, the mark would become part of the first id and go into learnerVariant with
    // it.
    if (list.starts_with(byteOrderMark)) list.remove_prefix(byteOrderMark.size());
    std::vector<std::string> ids;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        // The test for npos is needed: npos + 1 wraps to 0, and the loop would take the last line
        // again for ever. When the list ends in '\n', substr starts exactly at its end and gives
        // an empty view.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        // Goes before the blanks are trimmed, because isBlank does not count '\r' and the spaces
        // in "id \r" would otherwise stay.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        if (!line.empty()) ids.emplace_back(line);
    }
    return ids;
}

std::string learnerTable(const std::vector<std::string>& ids) {
    const std::string_view heading = plainText(Message::sheetLearner);
    std::size_t width = shownWidth(heading);
    // All the ids are measured before the first line is written, since the longest one sets the
    // column for the heading too.
    for (const std::string& id : ids) width = std::max(width, shownWidth(id));
    const TableLayout layout = tableLayout();
    std::string table = leftAligned(heading, width) + "  " + tableHeading(layout);
    for (const std::string& id : ids)
        table += leftAligned(id, width) + "  " + tableLine(layout, learnerVariant(id));
    return table;
}

std::string learnerCsv(const std::vector<std::string>& ids) {
    std::string csv = "learner," + std::string(csvHeading);
    // The variant is found from the id as given, not from its quoted form. csvLine brings the line
    // end.
    for (const std::string& id : ids) csv += csvField(id) + "," + csvLine(learnerVariant(id));
    return csv;
}

}  // namespace mishen
