// The self-check's answers kept by a learning system between visits: written
// and read back whole, refused for another problem, and never trusted to
// hold what the sheet itself could not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/web/KeptAnswers.h"

namespace mishen::test {
namespace {

constexpr Problem variantProblemLike{3090, 4710, 255, 98};

TEST(KeptAnswers, AreWrittenAsTheirFieldsWithTheProblem) {
    SelfCheckSheet sheet;
    sheet.texts = {"33,3", "25,1", "", "", "1564"};
    sheet.meets = true;
    sheet.marked = true;
    EXPECT_EQ(keptAnswers(variantProblemLike, sheet),
              "mishen=1&problem=3090,4710,255,98&alpha=33,3&t1=25,1&t2=&meets=1&last=1564&marked=1");
    EXPECT_EQ(keptAnswers(lessonProblem, SelfCheckSheet{}),
              "mishen=1&problem=2880,4230,180,98&alpha=&t1=&t2=&meets=&last=&marked=0");
}

TEST(KeptAnswers, GiveTheSameSheetBackForTheSameProblem) {
    SelfCheckSheet sheet;
    sheet.texts = {"90", "0,25", "99999,9", "", "0"};
    sheet.meets = false;
    sheet.marked = false;
    sheet.choice = 3;  // where the pupil stood is not kept: the sheet opens at its first field
    const std::optional<SelfCheckSheet> back =
        sheetFromKept(keptAnswers(variantProblemLike, sheet), variantProblemLike);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->texts, sheet.texts);
    EXPECT_EQ(back->meets, sheet.meets);
    EXPECT_EQ(back->marked, false);
    EXPECT_EQ(back->choice, 0u);
}

TEST(KeptAnswers, ForAnotherProblemOrNotARecordGiveNoSheet) {
    const std::string kept = keptAnswers(variantProblemLike, SelfCheckSheet{});
    Problem otherGravity = variantProblemLike;
    otherGravity.gravityTenths = 16;
    for (std::string_view text :
         {std::string_view(""), std::string_view("suspended"),
          std::string_view("alpha=45&problem=3090,4710,255,98"), std::string_view("mishen=1&alpha=45"),
          std::string_view("mishen=1&problem=3090,4710,255")}) {
        EXPECT_FALSE(sheetFromKept(text, variantProblemLike)) << text;
    }
    EXPECT_FALSE(sheetFromKept(kept, otherGravity));
    EXPECT_FALSE(sheetFromKept(kept, lessonProblem));
}

TEST(KeptAnswers, KeepOnlyWhatTheSheetCouldHoldAsTyped) {
    struct Case {
        std::string_view alpha;  // as the record gives it
        std::string_view kept;   // as the sheet takes it
    };
    const Case cases[] = {
        {"45,5", "45,5"}, {"1234567", "1234567"}, {"12345678", ""}, {"45.5", ""},
        {"-4", ""},       {"4%205", ""},          {"%1b[2J", ""},   {"", ""},
    };
    for (const Case& c : cases) {
        const std::string record =
            "mishen=1&problem=2880,4230,180,98&alpha=" + std::string(c.alpha) + "&meets=2";
        const std::optional<SelfCheckSheet> sheet = sheetFromKept(record, lessonProblem);
        ASSERT_TRUE(sheet) << c.alpha;
        EXPECT_EQ(sheet->texts[0], c.kept) << c.alpha;
        EXPECT_FALSE(sheet->meets) << "a verdict other than 1 or 0 is none";
        EXPECT_FALSE(sheet->marked);
    }
}

}  // namespace
}  // namespace mishen::test
