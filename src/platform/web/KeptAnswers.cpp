// The kept answers written and read as the page's address is: name=value
// fields separated by '&'.
#include "platform/web/KeptAnswers.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/web/PageAddress.h"

namespace mishen {
namespace {

constexpr std::string_view recordMark = "mishen=1";
// The names of the typed answers, in the order of AnswerField (the verdict's is unused).
constexpr std::string_view answerNames[answerCount] = {"alpha", "t1", "t2", "", "last"};
constexpr std::size_t verdictIndex = std::size_t(AnswerField::meets);
// The longest text the sheet is given back; "1234,56" just fits.
constexpr std::size_t longestAnswer = 7;

// Used both for writing and for comparing, so a change of format here makes earlier records count
// as another problem's.
std::string problemText(const Problem& p) {
    return std::to_string(p.height) + "," + std::to_string(p.distance) + "," + std::to_string(p.shellSpeed) +
           "," + std::to_string(p.gravityTenths);
}

// An empty text passes, being an answer not yet typed.
bool holdable(const std::string& text) {
    if (text.size() > longestAnswer) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == ',')) return false;
    return true;
}

}  // namespace

// Values are written without escaping: digits and commas come through queryFields unchanged, while
// '&', '%' or '+' would not.
std::string keptAnswers(const Problem& problem, const SelfCheckSheet& sheet) {
    std::string kept = std::string(recordMark) + "&problem=" + problemText(problem);
    for (std::size_t i = 0; i < answerCount; ++i) {
        if (i == verdictIndex) {
            // An open verdict is written as "meets=", which sheetFromKept leaves unset because it
            // takes only "1" and "0".
            kept += "&meets=" + std::string(!sheet.meets ? "" : *sheet.meets ? "1" : "0");
            continue;
        }
        kept += "&" + std::string(answerNames[i]) + "=" + sheet.texts[i];
    }
    return kept + "&marked=" + (sheet.marked ? "1" : "0");
}

std::optional<SelfCheckSheet> sheetFromKept(std::string_view kept, const Problem& problem) {
    if (!kept.starts_with(recordMark)) return std::nullopt;
    const std::vector<std::pair<std::string, std::string>> fields = queryFields(kept);
    SelfCheckSheet sheet;
    bool forProblem = false;
    for (const auto& [name, value] : fields) {
        // Compared as text, so "2880,4230,180,98" must match digit for digit. If the field is
        // repeated, the last one decides.
        if (name == "problem") forProblem = value == problemText(problem);
        if (name == "meets" && (value == "1" || value == "0")) sheet.meets = value == "1";
        if (name == "marked") sheet.marked = value == "1";
        for (std::size_t i = 0; i < answerCount; ++i)
            if (i != verdictIndex && name == answerNames[i] && holdable(value)) sheet.texts[i] = value;
    }
    // Tested after the loop so that the fields may come in any order; answers already filled in
    // are dropped with the sheet.
    if (!forProblem) return std::nullopt;
    return sheet;
}

}  // namespace mishen
