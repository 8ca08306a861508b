// Value references: the three bytes after "=", read when the interpreter
// reaches them, rounded half to even, and never able to name anything but a
// live variable of the right kind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "figures/Figure.h"
#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

// The tests build a reference with makeValueRef, splice its raw bytes into a figure string and let
// drawFigure look the variable up. A good reference shows its value as a pen coordinate, through
// placedX; a bad one has to end in a ProgramStop, through expectIllegal. The variable must still
// exist when the string is drawn, not just when the reference is made.
struct FigureReference : ::testing::Test {
    Display display;
    FigureReference() { display.setGraphicsMode(); }

    // Places the pen with an absolute blank move whose x is the reference.
    int placedX(const std::string& ref) {
        // An absolute move makes the pen's x equal to the value itself, so calls do not depend on
        // where an earlier one left the pen.
        drawFigure(display, "BM=" + ref + ",0");
        return display.pen().x;
    }

    void expectIllegal(const std::string& figure) {
        try {
            drawFigure(display, figure);
            // Reached when drawFigure returns normally. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "no stop";
        } catch (const ProgramStop& stop) {
            EXPECT_STREQ(stop.what(), illegalFunctionCall);
        }
    }
};

// Building from a range keeps zero bytes: bytes({4, 0}) has length 2, where a C string would end
// after the 4.
std::string bytes(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

TEST_F(FigureReference, SingleIsRoundedHalfToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. At the lower limit -32768.5
    // is a tie that rounds back into range to -32768.
    const Case cases[] = {{2.5f, 2},           {3.5f, 4},         {64.4f, 64},        {-0.5f, 0},
                          {-1.5f, -2},         {64.6f, 65},       {-2.5f, -2},        {32767.0f, 32767},
                          {-32768.0f, -32768}, {32767.4f, 32767}, {-32768.5f, -32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FigureVariable v(c.value);
        EXPECT_EQ(placedX(makeValueRef(v)), c.rounded);
    }
}

TEST_F(FigureReference, SingleOutside16BitsIsIllegal) {
    // The range applies to the rounded value: 32767.5 is a tie that goes to the even 32768, one
    // too many, while 32767.4 still reads as 32767.
    for (float value : {32767.5f, 32768.0f, -32769.0f, 1e9f, -1e30f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        FigureVariable v(value);
        expectIllegal("BM=" + makeValueRef(v) + ",0");
    }
}

TEST_F(FigureReference, IntegerVariableIsReadAsItStands) {
    FigureIntVariable v(-7);
    EXPECT_EQ(makeValueRef(v)[0], '\x02');
    EXPECT_EQ(placedX(makeValueRef(v)), -7);
    v = 32767;
    EXPECT_EQ(placedX(makeValueRef(v)), 32767);
}

TEST_F(FigureReference, ValueIsReadWhenTheStringIsDrawn) {
    FigureVariable x(10.0f);
    FigureVariable y(20.0f);
    // The string is finished before the assignments below. Had it stored the values, the pen would
    // end at (10, 20).
    const std::string place = "BM=" + makeValueRef(x) + ",=" + makeValueRef(y);
    x = 100.0f;
    y = -3.0f;
    drawFigure(display, place);
    EXPECT_EQ(display.pen().x, 100);
    EXPECT_EQ(display.pen().y, -3);
}

TEST_F(FigureReference, ReferencedNegativeXStillMovesAbsolutely) {
    FigureVariable x(-6.0f);
    FigureVariable y(4.0f);
    // Scale 8 and a turn of 30 degrees would alter a relative move, so ending at exactly (-6, 4)
    // shows that the minus inside the variable does not count as a sign in the string.
    drawFigure(display, "S8 TA30 BM=" + makeValueRef(x) + ",=" + makeValueRef(y));
    EXPECT_EQ(display.pen().x, -6);
    EXPECT_EQ(display.pen().y, 4);
    EXPECT_EQ(display.pen().fx, 128);
    // The minus before "=" is in the string, so the move is relative and negates the value: 50 - 4
    // gives x 46, and 50 + (-6) gives y 44. A0 and S4 first cancel the turn and scale left by the
    // previous string.
    drawFigure(display, "BM50,50 A0 S4 BM-=" + makeValueRef(y) + ",=" + makeValueRef(x));  // sign: relative
    EXPECT_EQ(display.pen().x, 46);
    EXPECT_EQ(display.pen().y, 44);
}

TEST_F(FigureReference, ReferenceBytesAreNeverTakenAsBlanksOrSigns) {
    // Enough variables that some handles contain a blank, a tab, a sign, a
    // comma, a semicolon or "=", and both bytes of the handle matter.
    std::vector<std::unique_ptr<FigureVariable>> singles;
    std::vector<std::unique_ptr<FigureIntVariable>> integers;
    // All 700 variables stay alive together, held by pointer so that a growing vector does not
    // move them. Each has a different value, from -350 to 349, so a lookup that lands on another
    // variable shows up as a wrong x.
    for (int i = 0; i < 700; ++i) {
        if (i % 2)
            singles.push_back(std::make_unique<FigureVariable>(static_cast<float>(i - 350)));
        else
            integers.push_back(std::make_unique<FigureIntVariable>(static_cast<std::int16_t>(i - 350)));
    }
    for (const auto& v : singles) {
        SCOPED_TRACE(v->handle());
        EXPECT_EQ(placedX(makeValueRef(*v)), static_cast<int>(v->value()));
    }
    for (const auto& v : integers) {
        SCOPED_TRACE(v->handle());
        EXPECT_EQ(placedX(makeValueRef(*v)), static_cast<int>(*v));
    }
}

TEST_F(FigureReference, ForgedReferencesAreIllegal) {
    FigureVariable single(5.0f);
    FigureIntVariable integer(5);
    std::string dead;
    {
        // The variable ends with this block while its reference bytes live on. No variable is
        // created afterwards in this test, so the handle cannot have passed to a new one.
        FigureVariable gone(1.0f);
        dead = makeValueRef(gone);
    }
    // Changing just the first byte leaves the handle valid, so the type code alone must cause the
    // stop.
    std::string singleAsInt = makeValueRef(single);
    singleAsInt[0] = '\x02';
    std::string intAsSingle = makeValueRef(integer);
    intAsSingle[0] = '\x04';
    std::string typeNine = makeValueRef(single);
    typeNine[0] = '\x09';
    std::string typeHigh = makeValueRef(single);
    typeHigh[0] = '\xFF';
    std::string typeZero = makeValueRef(single);
    typeZero[0] = '\x00';
    const std::string cases[] = {
        dead,                    // destroyed variable
        bytes({4, 0xFF, 0xFF}),  // handle never given out
        singleAsInt,             // right handle, wrong kind
        intAsSingle,
        typeNine,
        typeHigh,
        typeZero,       // a kind the system never makes
        bytes({4, 0}),  // fewer than three bytes
        bytes({4}),
        "",
        " " + makeValueRef(single),  // the blank is the type code
    };
    for (const std::string& ref : cases) {
        SCOPED_TRACE(testing::PrintToString(ref));
        // The reference comes last in the string, so a short one has no following text to borrow
        // bytes from.
        expectIllegal("R=" + ref);
    }
    EXPECT_EQ(placedX(makeValueRef(single)), 5);  // the real ones still read
    EXPECT_EQ(placedX(makeValueRef(integer)), 5);
}

TEST_F(FigureReference, ShortReferenceIsIllegalEvenWhenTheNextByteInMemoryWouldComplete) {
    FigureVariable v(3.0f);
    const std::string whole = "BM10,=" + makeValueRef(v);
    EXPECT_NO_THROW(drawFigure(display, whole));
    EXPECT_EQ(display.pen().y, 3);
    try {
        // The view ends one byte early, but that byte is still in memory right behind it. A reader
        // that ignored the view's length would find the complete reference and draw to y 3 without
        // a stop.
        drawFigure(display, std::string_view(whole).substr(0, whole.size() - 1));
        ADD_FAILURE() << "no stop";
    } catch (const ProgramStop& stop) {
        EXPECT_STREQ(stop.what(), illegalFunctionCall);
    }
}

}  // namespace
}  // namespace mishen
