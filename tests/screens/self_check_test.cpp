// «ПРОВЕРЬ СЕБЯ»: answers typed as on the data screen, Enter marking each
// and the score without a right value shown, what the sheet hands back to the
// shell (the solution, a shot at the pupil's angle, the menu), and the sheet
// kept for the next visit. The lesson's problem: α = 34.25°, t1 = 24.24 s,
// t2 = 28.43 s, no meeting, least V0 = 211.08 m/s.
#include <gtest/gtest.h>

#include <string>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "problem/Problem.h"
#include "screens/SelfCheck.h"
#include "support/ScreenRig.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

void typeText(ScreenRig& rig, const std::string& text) {
    for (char c : text) rig.platform.type(std::string(1, c));
}

std::string shown(const Display& d, int row, int column) {
    std::string text = utf8FromCp866(d.printedText(row).substr(std::size_t(column - 1)));
    return text.erase(text.find_last_not_of(' ') + 1);
}

// α, t1, t2, the verdict (Right: «Нет»), the least V0.
void typeAnswers(ScreenRig& rig, const std::string& alpha, const std::string& t1, const std::string& t2,
                 const std::string& last) {
    typeText(rig, alpha);
    rig.platform.type(keys::down);
    typeText(rig, t1);
    rig.platform.type(keys::down);
    typeText(rig, t2);
    rig.platform.type(keys::down);
    rig.platform.type(keys::right);
    rig.platform.type(keys::down);
    typeText(rig, last);
}

TEST(SelfCheck, EnterMarksEachAnswerAndGivesTheScore) {
    ScreenRig rig;
    SelfCheckSheet sheet;
    typeAnswers(rig, "34,2", "24.2", "28.5", "211.1");  // t2 0.07 s off
    rig.platform.type(keys::enter);
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 9, 45), "34,2          верно");
        EXPECT_EQ(shown(rig.display, 13, 45), "28.5     с    неверно");
        EXPECT_TRUE(cellShows(rig.display, 13, 59, static_cast<unsigned char>(cp866("н")[0]), brightRed));
        EXPECT_EQ(shown(rig.display, 15, 45), "Нет           верно");
        EXPECT_EQ(shown(rig.display, 17, 13), "Наименьшая скорость         Vo =211.1_   м/с  верно");
        EXPECT_EQ(shown(rig.display, 23, 13), "Верно 4 из 5.");
        // The right t2 (28.4) is shown nowhere.
        for (int row = 1; row <= 30; ++row)
            EXPECT_EQ(rig.display.printedText(row).find("28.4"), std::string::npos);
    });
    rig.platform.type(keys::up).type(keys::up);  // back to t2
    rig.platform.type("\b").type("4");           // 28.4
    rig.platform.then(
        [&] { EXPECT_EQ(shown(rig.display, 13, 45), "28.4_    с"); });  // marks gone once changed
    rig.platform.type(keys::enter);
    rig.platform.then([&] { EXPECT_EQ(shown(rig.display, 23, 13), "Верно 5 из 5."); });
    rig.platform.type(keys::escape);
    EXPECT_EQ(rig.drive(checkYourself(rig.display, rig.context, lessonProblem, sheet)), SelfCheckEnd::leave);
    EXPECT_TRUE(rig.platform.scriptDone());
    EXPECT_EQ(rig.platform.announcements(),
              (std::vector<std::string>{"Проверка: верно 4 из 5.", "Проверка: верно 5 из 5."}));
    // The sheet keeps the answers and their marks for the next visit.
    EXPECT_TRUE(sheet.marked);
    EXPECT_EQ(sheetAnswers(sheet).flightTime, 28.4);
}

TEST(SelfCheck, TheSheetHandsBackTheSolutionOrAShotAtThePupilsAngle) {
    {
        ScreenRig rig;
        SelfCheckSheet sheet;
        typeText(rig, "34.7");
        rig.platform.type(keys::f3);
        EXPECT_EQ(rig.drive(checkYourself(rig.display, rig.context, lessonProblem, sheet)),
                  SelfCheckEnd::shoot);
        EXPECT_EQ(sheetAnswers(sheet).alpha, 34.7);
    }
    {
        ScreenRig rig;
        SelfCheckSheet sheet;
        rig.platform.type(keys::up).type(keys::enter);  // up from α wraps to «Показать решение»
        EXPECT_EQ(rig.drive(checkYourself(rig.display, rig.context, lessonProblem, sheet)),
                  SelfCheckEnd::showSolution);
        EXPECT_FALSE(sheet.marked);
    }
}

TEST(SelfCheck, TypingIsRefusedAsOnTheDataScreen) {
    ScreenRig rig;
    SelfCheckSheet sheet;
    typeText(rig, "34.25");  // α takes one decimal
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 9, 45), "34.2_");
        EXPECT_EQ(shown(rig.display, 23, 13), "угол: один знак после запятой.");
    });
    rig.platform.type(keys::down);
    typeText(rig, "24.245");
    rig.platform.then(
        [&] { EXPECT_EQ(shown(rig.display, 23, 13), "t1: не больше 2 знаков после запятой."); });
    rig.platform.type(keys::escape);
    EXPECT_EQ(rig.drive(checkYourself(rig.display, rig.context, lessonProblem, sheet)), SelfCheckEnd::leave);
}

}  // namespace
}  // namespace mishen::test
