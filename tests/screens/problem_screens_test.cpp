// The problem screens with a variant's data instead of the lesson's: the rows
// read back as the pupil sees them, for a variant that meets in the air (7)
// and one that does not (1). Their data and answers are worked by hand in
// tests/problem/variant_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "ScreenChecks.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "problem/Variant.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

// The row's text from the column on, as long as the expected text, in UTF-8.
std::string readBack(const Display& d, int row, int column, const std::string& expected) {
    const std::string bytes(d.printedText(row).substr(std::size_t(column - 1), cp866(expected).size()));
    return utf8FromCp866(bytes);
}

struct Row {
    int row;  // as shown, after any scroll
    int column;
    const char* text;
};

void expectRows(const Display& d, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(readBack(d, r.row, r.column, r.text), r.text) << "row " << r.row;
}

template <Task<> (*screen)(Display&, LessonContext&, const Problem&)>
void show(ScreenRig& rig, const Problem& problem) {
    rig.platform.type(keys::enter);
    EXPECT_TRUE(rig.drive(screen(rig.display, rig.context, problem)));
}

TEST(VariantSolution, AMeetingInTheAirGivesItsHeightAndLeavesRow27Empty) {
    // Variant 7: 3090, 4710, 255. tg = 0.656, α = 33.27°; t1 = √(6180/9.8) =
    // 25.11; t2 = 5633.1/255 = 22.09; 3090 − 4.9·22.09² = 699 m.
    ScreenRig rig;
    show<showSolution>(rig, variantProblem(7));
    // Rows 21-27 before the scroll stand one row higher.
    expectRows(rig.display,
               {
                   {20, 10, "tg   =3090/4710=0.66"},
                   {21, 10, "   =33°"},
                   {23, 10, "Проверка при g=9.8 м/с^2: бомба падает до земли t1=√(2h/g)=25.1 с,"},
                   {24, 10, "снаряд летит до её вертикали t2=S/(Vo*cos   )=22.1 с;"},
                   {25, 10, "t2<=t1: снаряд встретит бомбу на высоте h-g*t2^2/2=699 м."},
               });
    EXPECT_TRUE(areaIs(rig.display, 0, 16 * 25, 639, 16 * 29 - 1, 0));  // rows 26-29 empty
    // The row 25 alpha still stands in its gap, 16 pixels higher.
    EXPECT_TRUE(symbolInArea(rig.display, alphaPixels, 413, 371, 400, 368, 423, 383));
}

TEST(VariantSolution, NoMeetingGivesTheLeastSpeed) {
    // Variant 1: 870, 1530, 95. tg = 0.569, α = 29.62°; t1 = 13.32; t2 = 18.53;
    // least V0 = 1760.1/13.32 = 132.1.
    ScreenRig rig;
    show<showSolution>(rig, variantProblem(1));
    expectRows(rig.display,
               {
                   {20, 10, "tg   =870/1530=0.57"},
                   {21, 10, "   =30°"},
                   {23, 10, "Проверка при g=9.8 м/с^2: бомба падает до земли t1=√(2h/g)=13.3 с,"},
                   {24, 10, "снаряд летит до её вертикали t2=S/(Vo*cos   )=18.5 с;"},
                   {25, 10, "t2>t1: при Vo=95 м/с бомба упадёт раньше встречи,"},
                   {26, 10, "встреча в воздухе возможна лишь при Vo>=√(S^2+h^2)/t1=132.1 м/с."},
               });
}

TEST(VariantFullStatement, NumbersStandInTheLessonsPlacesWithoutPadding) {
    ScreenRig rig;
    show<showFullStatement>(rig, variantProblem(1));
    expectRows(rig.display, {
                                {13, 18, "дирижабля над землей h=870 м. Начальная "},
                                {14, 38, "=95 м/с. Расстояние "},
                                {16, 18, "=1530 м. Определить начальный угол движения"},
                                // At g = 9.8 the statement says nothing of g, as the lesson's does.
                                {18, 18, "воздухе.    "},
                            });
    // V0 still fills its gap, columns 34-37 of row 14.
    EXPECT_TRUE(symbolInArea(rig.display, v0Pixels, 271, 210, 264, 208, 295, 223));
}

// A gravity other than 9.8 m/s^2 is one of the givens: on the full statement
// after its last line, on the short statement under V0, as the solution writes it.
TEST(VariantStatements, AnotherGravityIsGivenOnBoth) {
    Problem moon = lessonProblem;
    moon.gravityTenths = 16;
    ScreenRig full, brief;
    show<showFullStatement>(full, moon);
    expectRows(full.display, {{18, 18, "воздухе. Принять g=1.6 м/с^2."}});
    show<showShortStatement>(brief, moon);
    expectRows(brief.display, {{4, 4, "=180 м/с"}, {5, 1, "g=1.6 м/с^2"}});
    // Left of the separator at x 100, above the one at y 80.
    EXPECT_TRUE(areaIs(brief.display, 100, 1, 100, 130, white));
    EXPECT_TRUE(areaIs(brief.display, 1, 80, 100, 80, white));
    ScreenRig usual;
    show<showShortStatement>(usual, variantProblem(1));
    EXPECT_TRUE(areaIs(usual.display, 0, 64, 99, 79, 0)) << "row 5 is empty at g = 9.8";
}

TEST(VariantShortStatement, GivenValuesAndTheAirshipToScale) {
    // Variant 1: k = min(270/1530, 180/870) = 0.17647 px/m, so the airship
    // stands at (150 + 270, 320 − 153.5) = (420, 166).
    ScreenRig rig;
    show<showShortStatement>(rig, variantProblem(1));
    expectRows(rig.display, {{2, 1, "h=870 м"}, {3, 1, "L=1530 м"}, {4, 4, "=95 м/с"}});
    EXPECT_TRUE(pixelIs(rig.display, 414, 166, red));            // the disc left of the green column
    EXPECT_TRUE(areaIs(rig.display, 428, 166, 470, 166, cyan));  // the level line right of it
    EXPECT_TRUE(pixelIs(rig.display, 450, 197, cyan));           // the height line: 8 set, 8 not, from y 325
    EXPECT_TRUE(pixelIs(rig.display, 450, 205, 0));
    EXPECT_TRUE(areaIs(rig.display, 410, 135, 430, 150, 0));  // nothing where the lesson's airship is
    // The bomb's column from the airship down to the ground, and no bomb below it.
    EXPECT_EQ(rig.display.pixel(420, 166), green);
    EXPECT_EQ(rig.display.pixel(420, 319), green);
    // The shell lands before the bomb's vertical: no green right of x 330 near the ground.
    EXPECT_EQ(countColour(rig.display, 330, 300, 415, 324, green), 0);
}

TEST(VariantShortStatement, TheLessonsOwnDataGiveTheLessonsPicture) {
    ScreenRig lesson, own;
    runToEnter(lesson, showShortStatement);
    show<showShortStatement>(own, lessonProblem);
    EXPECT_TRUE(sameRaster(lesson.display, own.display));
}

}  // namespace
}  // namespace mishen::test
