// Fuzz target for the self-check's answers as a learning system hands them
// back (cmi.suspend_data, which the page cannot trust): the sheet read from
// any text holds only what the sheet itself could hold (each answer at most
// seven digits and commas) and opens at its first field; written out again
// for the same problem it reads back the same; for another problem it is
// none.
//
// Input: h, L, V0 and g (16-bit each, taken into their ranges), then the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "ProblemInput.h"
#include "platform/web/KeptAnswers.h"

namespace {

using namespace mishen;

constexpr const char* target = "kept-answers";

bool sameSheet(const SelfCheckSheet& a, const SelfCheckSheet& b) {
    return a.texts == b.texts && a.meets == b.meets && a.marked == b.marked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    Problem problem = fuzz::problemFrom(in);
    const std::string_view kept = in.bytes(size);

    const std::optional<SelfCheckSheet> sheet = sheetFromKept(kept, problem);
    if (!sheet) return 0;
    if (sheet->choice != 0) fuzz::failure(target, "choice", "not the first field");
    for (const std::string& text : sheet->texts) {
        if (text.size() > 7) fuzz::failure(target, "answer", "longer than the sheet holds");
        for (const char c : text)
            if (!((c >= '0' && c <= '9') || c == ',')) fuzz::failure(target, "answer", "a byte not typed");
    }
    const std::string again = keptAnswers(problem, *sheet);
    const std::optional<SelfCheckSheet> back = sheetFromKept(again, problem);
    if (!back || !sameSheet(*back, *sheet))
        fuzz::failure(target, "written again", "does not read back the same");
    Problem other = problem;
    other.gravityTenths = problem.gravityTenths == 10 ? 11 : 10;
    if (sheetFromKept(again, other)) fuzz::failure(target, "another problem", "given this one's answers");
    return 0;
}
