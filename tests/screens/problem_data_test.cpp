// The data screen: typing a problem, refusing a value with its reason and
// what cannot be typed with a note, Esc leaving everything as it was, and
// «По умолчанию».
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "problem/Problem.h"
#include "problem/Variant.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

const std::string backspace = "\b";

void typeText(ScreenRig& rig, const std::string& text) {
    for (char c : text) rig.platform.type(std::string(1, c));
}

// The row's text from the column on, in UTF-8, without trailing blanks.
std::string shown(const Display& d, int row, int column) {
    std::string text = utf8FromCp866(d.printedText(row).substr(std::size_t(column - 1)));
    return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(ProblemData, ShowsEachFieldWithItsUnitAndRange) {
    ScreenRig rig;
    Problem problem = lessonProblem;
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 9, 13), "Высота дирижабля над землей  h =2880_  м      от 100 до 9990");
        EXPECT_EQ(shown(rig.display, 11, 13), "Расстояние от орудия до него L =4230   м      от 100 до 9990");
        EXPECT_EQ(shown(rig.display, 13, 13), "Начальная скорость снаряда     =180    м/с    от 10 до 990");
        EXPECT_EQ(shown(rig.display, 15, 13), "Ускорение свободного падения g =9.8    м/с^2  от 1.0 до 25.0");
        EXPECT_EQ(shown(rig.display, 18, 13), "По умолчанию (данные урока)");
        EXPECT_EQ(rig.display.printedText(9)[10], '\x1a');  // the arrow at the first field
        // V0 in the four blanks of its label, columns 40-43 of row 13.
        EXPECT_TRUE(symbolInArea(rig.display, v0Pixels, 312, 195, 312, 192, 343, 207));
    });
    rig.platform.type(keys::escape);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), false);
    EXPECT_TRUE(rig.platform.scriptDone());
}

TEST(ProblemData, TypedValuesReplaceTheShownOnesAndEnterAcceptsThem) {
    ScreenRig rig;
    Problem problem = lessonProblem;
    typeText(rig, "2000");  // the first digit replaces 2880
    rig.platform.type(keys::down);
    typeText(rig, "3000");
    rig.platform.type(keys::down);
    typeText(rig, "250");
    rig.platform.type(keys::down);
    typeText(rig, "1,6");  // a comma as the decimal point too
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), true);
    EXPECT_EQ(problem, (Problem{2000, 3000, 250, 16}));
}

TEST(ProblemData, BackspaceEditsTheShownValue) {
    ScreenRig rig;
    Problem problem = lessonProblem;
    rig.platform.type(keys::down).type(backspace).type(backspace);  // 4230 -> 42
    typeText(rig, "50");
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), true);
    EXPECT_EQ(problem.distance, 4250);
}

TEST(ProblemData, AValueOutOfRangeIsRefusedWithItsRangeAndKeptForCorrection) {
    ScreenRig rig;
    Problem problem = lessonProblem;
    typeText(rig, "50");
    rig.platform.type(keys::down);
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 22, 13), "h=50: допустимо от 100 до 9990 м.");
        EXPECT_TRUE(cellShows(rig.display, 22, 13, 'h', brightRed));
        EXPECT_EQ(rig.display.printedText(9)[10], '\x1a');  // the arrow stays at h
        EXPECT_EQ(shown(rig.display, 9, 45), "50_    м      от 100 до 9990");
        // And why the arrow keys wait.
        EXPECT_EQ(shown(rig.display, 23, 13), "Другое поле - когда значение допустимо; Esc - выход.");
    });
    typeText(rig, "0");  // 500
    rig.platform.type(keys::down).type(keys::down).type(keys::down);
    typeText(rig, "26");  // g = 26 is refused on Enter, which goes to its field
    rig.platform.type(keys::enter);
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 22, 13), "g=26: допустимо от 1.0 до 25.0 м/с^2.");
        EXPECT_EQ(shown(rig.display, 23, 13), "Enter примет задачу, когда все значения допустимы.");
        EXPECT_EQ(rig.display.printedText(15)[10], '\x1a');
    });
    rig.platform.type(backspace);  // 2
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), true);
    EXPECT_EQ(problem, (Problem{500, 4230, 180, 20}));
}

// What no value of the field could hold is refused as it is typed, with a
// note, and the text stays as it was; an emptied field says it is empty.
TEST(ProblemData, TypingWhatTheFieldCannotHoldIsRefusedWithANote) {
    ScreenRig rig;
    Problem problem = lessonProblem;
    typeText(rig, "12345");
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 22, 13), "h: не больше 4 цифр.");
        EXPECT_EQ(shown(rig.display, 9, 45), "1234_  м      от 100 до 9990");
    });
    typeText(rig, ",");
    rig.platform.then([&] { EXPECT_EQ(shown(rig.display, 22, 13), "h: целое число, без запятой."); });
    rig.platform.type(keys::down).type(keys::down).type(keys::down);
    typeText(rig, "1.62");
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 22, 13), "g: один знак после запятой.");
        EXPECT_EQ(shown(rig.display, 15, 45), "1.6_   м/с^2  от 1.0 до 25.0");
    });
    typeText(rig, ".");
    rig.platform.then([&] { EXPECT_EQ(shown(rig.display, 22, 13), "g: в числе одна запятая."); });
    rig.platform.type(backspace).type(backspace).type(backspace).type(keys::up);
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 22, 13), "g: пусто; нужно число от 1.0 до 25.0 м/с^2.");
        EXPECT_EQ(rig.display.printedText(15)[10], '\x1a');
    });
    typeText(rig, "9,8");
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), true);
    EXPECT_EQ(problem, (Problem{1234, 4230, 180, 98}));
}

TEST(ProblemData, EscLeavesTheProblemAsItWas) {
    ScreenRig rig;
    Problem problem = variantProblem(7);
    typeText(rig, "1234");
    rig.platform.type(keys::escape);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), false);
    EXPECT_EQ(problem, variantProblem(7));
}

TEST(ProblemData, DefaultsRestoreTheLessonsData) {
    ScreenRig rig;
    Problem problem = variantProblem(7);
    rig.platform.type(keys::up).type(keys::enter);  // up from h wraps to «По умолчанию»
    rig.platform.then([&] {
        EXPECT_EQ(shown(rig.display, 9, 45), "2880_  м      от 100 до 9990");
        EXPECT_EQ(shown(rig.display, 13, 45), "180    м/с    от 10 до 990");
    });
    rig.platform.type(keys::enter);
    EXPECT_EQ(rig.drive(editProblem(rig.display, rig.context, problem)), true);
    EXPECT_EQ(problem, lessonProblem);
}

}  // namespace
}  // namespace mishen::test
