// Every variant's full statement in every language: the text with the
// variant's numbers fits the frame's inside (43 cells from column 18, rows
// 10-19), none of it cut; nothing is drawn outside the frames but the prompt;
// and V0 stands in the blank its mark leaves, wherever the line breaks have
// put it.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "display/TextBox.h"
#include "problem/Variant.h"
#include "screens/Screens.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

// After the prompt's scroll: the inner frame (132, 126)-(482, 288) and what
// it holds, the outer frame's four lines round (125, 119)-(489, 295), and the
// prompt on row 30.
ScreenMask statementMask() {
    ScreenMask mask;
    mask.allow(132, 126, 482, 288);
    mask.allow(125, 119, 489, 119)
        .allow(125, 295, 489, 295)
        .allow(125, 119, 125, 295)
        .allow(489, 119, 489, 295);
    mask.allowCells(30, 1, 80);
    return mask;
}

// The three blank cells before "=" and the shell's speed, on rows 9-18 after
// the scroll, hold a drawing: V0 went where its mark's line was broken to.
::testing::AssertionResult symbolInItsBlank(const Display& d, int shellSpeed) {
    const std::string mark = "   =" + std::to_string(shellSpeed);
    for (int row = 9; row <= 18; ++row) {
        const std::size_t at = d.printedText(row).find(mark);
        if (at == std::string_view::npos) continue;
        for (int y = (row - 1) * 16; y < row * 16; ++y)
            for (int x = int(at) * 8; x < int(at + 3) * 8; ++x)
                if (d.pixel(x, y) == 15) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the blank before \"=" << shellSpeed << "\" on row " << row << " is empty";
    }
    return ::testing::AssertionFailure() << "no row holds the blank before \"=" << shellSpeed << "\"";
}

TEST(StatementSweep, EveryVariantStaysInsideTheFrameInEveryLanguage) {
    const ScreenMask mask = statementMask();
    for (std::size_t language = 0; language < languageCount(); ++language) {
        setLanguage(language);
        for (int variant = firstVariant; variant <= lastVariant; ++variant) {
            const Problem problem = variantProblem(variant);
            const std::string where =
                std::string(languageCode(language)) + " variant " + std::to_string(variant);
            ScreenRig rig;
            rig.platform.type(keys::enter);
            ASSERT_TRUE(rig.drive(showFullStatement(rig.display, rig.context, problem)));
            const std::string text =
                screenText(Message::fullStatement, {{"h", std::to_string(problem.height)},
                                                    {"v0", std::to_string(problem.shellSpeed)},
                                                    {"L", std::to_string(problem.distance)},
                                                    {"v0Symbol", "###"}});
            ASSERT_TRUE(fitsBox(text, {10, 18, 43, 10})) << where;
            ASSERT_TRUE(mask.nothingElse(rig.display)) << where;
            ASSERT_TRUE(symbolInItsBlank(rig.display, problem.shellSpeed)) << where;
        }
    }
    setLanguage(0);
}

}  // namespace
}  // namespace mishen::test
