// The answer sheet against variants worked out by hand (see variant_test.cpp
// for their data): the CSV line by line, and the text table's lines, in
// Russian and in the other languages' words and notation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "problem/AnswerSheet.h"
#include "problem/Variant.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(AnswerSheet, CsvHasTheHeaderAndOneRoundedLinePerVariant) {
    // Variant 1 (870, 1530, 95): tg α = 870/1530 = 0.569, α = 29.62°, t1 =
    // 13.32, t2 = 1760.1/95 = 18.53 > t1, least V0 132.09. Variant 2 (1240,
    // 2060, 190): tg α = 0.602, α = 31.04°, t1 = 15.91, t2 = 2404.4/190 =
    // 12.65, meeting then at 1240 − 4.9·12.655² = 455.3 m.
    const std::vector<std::string> expected = {
        "variant,h,L,v0,g,alpha_deg,t1_s,t2_s,meets,meet_height_m,least_v0,tg_alpha,meet_time_s",
        "1,870,1530,95,9.8,29.6,13.3,18.5,0,,132.1,0.57,",
        "2,1240,2060,190,9.8,31.0,15.9,12.7,1,455,,0.60,12.7",
    };
    EXPECT_EQ(lines(answerCsv(1, 2)), expected);
}

TEST(AnswerSheet, TableLinesUpItsColumnsAndGivesTheVerdict) {
    const std::vector<std::string> expected = {
        "Вариант    h, м    L, м   V₀, м/с        α, °   tg α   t1, с   t2, с  Ответ",
        "      1     870    1530        95   29.6 (30)   0.57    13.3    18.5  t2>t1: бомба упадёт раньше, "
        "нужна V₀>=132.1 м/с",
        "      2    1240    2060       190   31.0 (31)   0.60    15.9    12.7  t2<=t1: встреча через 12.7 с "
        "на "
        "высоте 455 м",
    };
    EXPECT_EQ(lines(answerTable(1, 2)), expected);
}

TEST(AnswerSheet, ASingleVariant) { EXPECT_EQ(lines(answerCsv(7, 7)).size(), 2u); }

// A class list as a teacher's file has it: its lines in order, each without
// the blanks around it, whatever its line ends, with no empty learner.
TEST(LearnerList, TakesOneIdALineInTheListsOrder) {
    using Ids = std::vector<std::string>;
    struct Case {
        std::string_view list;
        Ids ids;
    };
    const Case cases[] = {
        {"", {}},
        {"\n\n \t\n", {}},
        {"b\na", {"b", "a"}},
        {"ivanova\r\npetrov\r\n", {"ivanova", "petrov"}},
        {"  Иванова Маша \t\n\tpetrov", {"Иванова Маша", "petrov"}},
        {"\xef\xbb\xbfivanova\n", {"ivanova"}},  // the mark a spreadsheet writes first
        {"a\xef\xbb\xbf\n", {"a\xef\xbb\xbf"}},  // only at the start
        {"same\nsame\n", {"same", "same"}},      // a line each, even twice
        {"a,b; c\n", {"a,b; c"}},                // the line is the id
    };
    for (const Case& c : cases) EXPECT_EQ(learnerIds(c.list), c.ids) << c.list;
}

// Learners whose ids give variants 1 and 2 (variant_test.cpp works out
// "pupil72": FNV-1a 27702270 = 999 · 27730, variant 1; «Петров 271» hashes
// to 0x65058883 = 1694861443 = 999 · 1696558 + 1, variant 2), so that
// their rows are the variants' rows above.
TEST(LearnerSheet, NamesEachLearnerBesideTheirVariantsRow) {
    const std::vector<std::string> ids = {"Петров 271", "pupil72"};
    const std::vector<std::string> table = {
        "Ученик      Вариант    h, м    L, м   V₀, м/с        α, °   tg α   t1, с   t2, с  Ответ",
        "Петров 271        2    1240    2060       190   31.0 (31)   0.60    15.9    12.7  t2<=t1: встреча "
        "через 12.7 с на высоте 455 м",
        "pupil72           1     870    1530        95   29.6 (30)   0.57    13.3    18.5  t2>t1: бомба "
        "упадёт раньше, нужна V₀>=132.1 м/с",
    };
    EXPECT_EQ(lines(learnerTable(ids)), table);
    const std::vector<std::string> csv = {
        "learner,variant,h,L,v0,g,alpha_deg,t1_s,t2_s,meets,meet_height_m,least_v0,tg_alpha,meet_time_s",
        "Петров 271,2,1240,2060,190,9.8,31.0,15.9,12.7,1,455,,0.60,12.7",
        "pupil72,1,870,1530,95,9.8,29.6,13.3,18.5,0,,132.1,0.57,",
    };
    EXPECT_EQ(lines(learnerCsv(ids)), csv);
    EXPECT_EQ(lines(learnerTable({})).size(), 1u);
}

TEST(LearnerSheet, QuotesAnIdAsCsvDoes) {
    struct Case {
        std::string id;
        std::string field;  // as the line starts
    };
    const Case cases[] = {
        {"a,b875", "\"a,b875\",2,"},  // 0x2438bf06 = 607698694 = 999 · 608307 + 1: variant 2
        {"say \"hi\"", "\"say \"\"hi\"\"\","}, {" padded", "\" padded\","},
        {"two\nlines", "\"two\nlines\","},     {"plain", "plain,"},
    };
    for (const Case& c : cases) {
        const std::string csv = learnerCsv({c.id});
        const std::string row = csv.substr(csv.find('\n') + 1);
        EXPECT_EQ(row.substr(0, c.field.size()), c.field) << c.id;
    }
}

// The sheet in another language, back in Russian at the end whatever fails.
class SheetInLanguage : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(0); }
    static void use(std::string_view code) { setLanguage(findLanguage(code).value()); }
};

// The numbers of variants 1 and 2 above, under headings of another width:
// "tan α" and "V₀, m/s" are 5 and 7 characters but 6 and 9 bytes, and fill
// columns 5 and 8 wide; "Variant" fills its 7.
TEST_F(SheetInLanguage, EnglishHeadingsLineUpByCharacters) {
    use("en");
    const std::vector<std::string> expected = {
        "Variant    h, m    L, m   V₀, m/s        α, °  tan α   t1, s   t2, s  Answer",
        "      1     870    1530        95   29.6 (30)   0.57    13.3    18.5  t2>t1: the bomb lands first; "
        "it takes V₀>=132.1 m/s",
        "      2    1240    2060       190   31.0 (31)   0.60    15.9    12.7  t2<=t1: they meet after 12.7 "
        "s "
        "at a height of 455 m",
    };
    EXPECT_EQ(lines(answerTable(1, 2)), expected);
}

// Kazakh writes a decimal comma, as its screens do; «Нұсқа» is narrower
// than its column, which keeps the width of the longest value's room.
TEST_F(SheetInLanguage, KazakhWordsAndDecimalCommas) {
    use("kk");
    const std::vector<std::string> expected = {
        "  Нұсқа    h, м    L, м   V₀, м/с        α, °   tg α   t1, с   t2, с  Жауап",
        "      1     870    1530        95   29,6 (30)   0,57    13,3    18,5  t2>t1: бомба бұрын түседі, "
        "V₀>=132,1 м/с керек",
        "      2    1240    2060       190   31,0 (31)   0,60    15,9    12,7  t2<=t1: 12,7 с өткенде 455 м "
        "биіктікте кездеседі",
    };
    EXPECT_EQ(lines(answerTable(1, 2)), expected);
}

// «Оқушы» is 5 characters in 10 bytes: "ab" is padded by 3 (not 8) to its
// width, 2 blanks part the columns, and the rest of the row is its variant's.
TEST_F(SheetInLanguage, LearnersColumnIsAsWideAsItsHeadingInCharacters) {
    use("kk");
    const int variant = learnerVariant("ab");
    const std::vector<std::string> expected = {
        "Оқушы    Нұсқа    h, м    L, м   V₀, м/с        α, °   tg α   t1, с   t2, с  Жауап",
        "ab" + std::string(3 + 2, ' ') + lines(answerTable(variant, variant))[1],
    };
    EXPECT_EQ(lines(learnerTable({"ab"})), expected);
}

// What a script reads stays as it is in every language: the header's keys
// and decimal points.
TEST_F(SheetInLanguage, CsvIsTheSameInEveryLanguage) {
    const std::string csv = answerCsv(1, 12), learners = learnerCsv({"Петров 271", "a,b875"});
    for (std::size_t language = 1; language < languageCount(); ++language) {
        setLanguage(language);
        EXPECT_EQ(answerCsv(1, 12), csv) << languageCode(language);
        EXPECT_EQ(learnerCsv({"Петров 271", "a,b875"}), learners) << languageCode(language);
    }
}

}  // namespace
}  // namespace mishen
