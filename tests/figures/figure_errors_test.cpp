// Faulty figure strings: each stops the program with "Illegal function call".
#include <gtest/gtest.h>

#include <string>

#include "figures/Figure.h"
#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

std::string stopOf(Display& display, const std::string& figure) {
    try {
        drawFigure(display, figure);
    } catch (const ProgramStop& stop) {
        return stop.what();
    }
    return "no stop";
}

TEST(FigureErrors, FaultyStringsStopWithIllegalFunctionCall) {
    const char* cases[] = {
        // not a command
        "X",
        "Q5",
        "1",
        "*",
        ";",
        "R;;",
        "U1,",
        "R5 K",
        "\x01",
        "\xE0",
        // C, S, A without their number
        "C",
        "C U",
        "S",
        "SR4",
        "A",
        "A\tR",
        // the string ends where a number is needed
        "TA",
        "TA  ",
        "U-",
        "U+",
        "R- ",
        "U--",
        "M",
        "M ",
        "M5,",
        "M-5,",
        "P",
        "P1,",
        "C-",
        "S+",
        // T without A
        "T",
        "TB",
        "T5",
        "T U",
        // M or P without the comma after the first number
        "M5",
        "M5 6",
        "MU",
        "M+3U",
        "P1",
        "P1 2",
        "P1;2",
        // out of range
        "S0",
        "S256",
        "S-1",
        "TA361",
        "TA-361",
        "TA1000",
        "A4",
        "A-1",
        "A255",
        // too many digits
        "R12345U",
        "R123456",
        "R12345;",
        "R12345,",
        "M12345,1",
        "C99999 R",
        // references without their three bytes
        "R=",
        "R=\x04",
        "M1,=\x04",
    };
    for (const char* figure : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(figure)));
        Display display;
        display.setGraphicsMode();
        EXPECT_EQ(stopOf(display, figure), illegalFunctionCall);
    }
}

TEST(FigureErrors, FigureInTextModeIsIllegal) {
    for (const char* figure : {"", "R5", "BM10,10"}) {
        SCOPED_TRACE(figure);
        Display display;
        EXPECT_EQ(stopOf(display, figure), illegalFunctionCall);
    }
}

TEST(FigureErrors, FiveDigitsAtTheVeryEndAreAccepted) {
    Display display;
    display.setGraphicsMode();
    EXPECT_EQ(stopOf(display, "BM1,10000"), "no stop");
    EXPECT_EQ(display.pen().y, 10000);
    EXPECT_EQ(stopOf(display, "BM1,1000 0 \t "), "no stop");
    EXPECT_EQ(display.pen().y, 10000);
}

TEST(FigureErrors, RangeEdgesAreAccepted) {
    const char* cases[] = {"S1", "S255", "TA360", "TA-360", "A3", "A256", "C0", "P0,0"};
    for (const char* figure : cases) {
        SCOPED_TRACE(figure);
        Display display;
        display.setGraphicsMode();
        EXPECT_EQ(stopOf(display, std::string("BM0,0 BU1 ") + figure), "no stop");
    }
}

}  // namespace
}  // namespace mishen
