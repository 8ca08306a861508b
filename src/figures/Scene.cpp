// The figures and scenery of the demonstration: the gun, the airship and the
// five captured images, the muzzle flash, the bursts and craters, and the
// backdrop with road, town, mountains and key-help lines.
//
// Every pen-drawn figure is a figure string positioned, turned and scaled
// through value references. A referenced FigureVariable must outlive the
// drawFigure call that reads it, so each function keeps its variables alive
// for its whole body. Strings drawn many times in a row (burst rays, spokes)
// are composed once and drawn again after only the variables change: the
// interpreter reads a value when it reaches the reference.
#include "figures/Scene.h"

#include <cmath>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/TextBox.h"
#include "figures/Figure.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The key lines right of the info box: the keys from column 30, the shot's
// under their middle, each on its row up to the screen's edge.
constexpr TextBox sceneKeysBox{1, 30, textColumns - 29, 1, Align::left};
constexpr TextBox sceneFireKeyBox{2, 40, textColumns - 39, 1, Align::left};

void appendPart(std::string& text, std::string_view part) { text += part; }
void appendPart(std::string& text, const FigureVariable& variable) { text += makeValueRef(variable); }

// Replaces the buffer's content by the parts, keeping its capacity.
template <class... Parts>
const std::string& compose(std::string& buffer, const Parts&... parts) {
    buffer.clear();
    (appendPart(buffer, parts), ...);
    return buffer;
}

template <class... Parts>
void drawParts(Display& display, std::string& buffer, const Parts&... parts) {
    drawFigure(display, compose(buffer, parts...));
}

// A buffer large enough for every composed string here, so that a call
// allocates once at most.
std::string figureBuffer() {
    std::string buffer;
    buffer.reserve(96);
    return buffer;
}

// The ground line on which every crater and ground burst is centred.
constexpr float groundLine = 450.0f;
// Shown black by the demonstration's palette.
constexpr int craterColour = blue;

constexpr float quarterTurn = 1.5707964f;
constexpr float halfTurn = 3.1415929f;
constexpr float sixthTurn = 1.0471977f;

}  // namespace

// --- gun -------------------------------------------------------------------------

void drawGun(Display& display, float scale, float pivotX, float pivotY, float angle) {
    const float s = scale;
    FigureVariable px(pivotX), py(pivotY), turned(angle + 90.0f), scaleVar(s);
    std::string text = figureBuffer();

    // The barrel strings point straight down from the pivot; the extra quarter
    // turn lays them along the aim.
    drawParts(display, text, "BM=", px, ",=", py);
    drawParts(display, text, "TA=", turned, "S=", scaleVar);
    drawFigure(display, "BM-9,-20 C1 M+4,+70 R10 M+4,-70 M-6,-4 L6 M-6,+4 BR9 P1,1");
    drawFigure(display, "C7 R7 M-4,+68 L1 M+2,-68 R3 BG2 P7,7");

    // Rims of the carriage where it rounds off towards the barrel.
    display.drawCircle(pivotX, pivotY + 5.0f * s, 6.0f * s, brown, ArcAngles{0.0f, quarterTurn});
    display.drawCircle(pivotX, pivotY, s, brown, ArcAngles{quarterTurn, halfTurn});

    drawParts(display, text, "BM=", px, ",=", py);
    drawFigure(display, "A0 BL4 C6 D15 M-10,+10 L35 D5 R38 M+10,-10 R25 BH10 P1,6 BL35 BD17 P1,6");

    for (float r : {5.75f, 5.85f})
        display.drawCircle(pivotX, pivotY + 5.0f * s, r * s, blue, ArcAngles{sixthTurn, quarterTurn});
    for (float r : {0.75f, 0.85f, 0.95f})
        display.drawCircle(pivotX, pivotY, r * s, blue, ArcAngles{quarterTurn, halfTurn});
    display.drawCircle(pivotX, pivotY, s / 2.0f, darkGrey);

    // Wheel: tyre between two rims, then the hub.
    const float wx = pivotX + 4.8f * s;
    const float wy = pivotY + 4.0f * s;
    display.drawCircle(wx, wy, 4.0f * s, darkGrey);
    display.drawCircle(wx, wy, 3.0f * s, darkGrey);
    display.floodFill(wx + 3.5f * s, wy, blue, darkGrey);
    display.drawCircle(wx, wy, 3.7f * s, blue);
    display.drawCircle(wx, wy, 3.3f * s, blue);
    display.drawCircle(wx, wy, s / 2.0f, darkGrey);
    display.drawCircle(wx, wy, s, darkGrey);

    FigureVariable wheelX(wx), wheelY(wy), spokeTurn(0.0f);
    drawParts(display, text, "C8 BM=", wheelX, ",=", wheelY);
    compose(text, "C8 TA=", spokeTurn, "BU4 L1 U8 R2 D8 L1 BU6 P1,8 BD10");
    for (int i = 0; i <= 360; i += 60) {
        spokeTurn = float(i);
        drawFigure(display, text);
    }
}

void eraseBarrel(Display& display, float scale, float pivotX, float pivotY, float oldAngle) {
    FigureVariable px(pivotX), py(pivotY), turn(oldAngle), scaleVar(scale);
    std::string text = figureBuffer();
    drawParts(display, text, "BM=", px, ",=", py);
    drawParts(display, text, "TA=", turn, "S=", scaleVar);
    drawFigure(display, "BM-20,+9 C2 M+70,-4 U10 M-70,-4 M-4,+6 D6 M+4,+6 BU9 P2,2");
}

// --- airship, bomb and shell images ---------------------------------------------

void drawAirship(Display& display, float x, float y) {
    display.drawCircle(x, y, 39.0f, darkGrey, 0.4f);
    display.floodFill(x + 1.0f, y + 1.0f, black, darkGrey);
    display.drawCircle(x, y, 39.0f, darkGrey, 0.2f);
    display.fillBox(x - 13.0f, y + 13.0f, x + 13.0f, y + 26.0f, magenta);
    display.drawBox(x - 13.0f, y + 13.0f, x + 13.0f, y + 26.0f, darkGrey);
    for (float dx : {-8.0f, 0.0f, 8.0f}) display.drawCircle(x + dx, y + 18.0f, 2.0f, darkGrey);
}

void buildImages(Display& display, DemoImages& images) {
    display.fillBox(-10, -10, 650, 300, brightCyan);
    display.fillBox(-10, 300, 650, 490, green);

    drawAirship(display, 79, 142);
    images.airshipImage = display.captureImage(35, 120, 123, 170);

    // The box over the disc leaves the disc's lowest rows as the rounded nose.
    display.drawCircle(550, 120, 10, darkGrey);
    display.floodFill(550, 120, lightGrey, darkGrey);
    display.drawCircle(550, 120, 9, darkGrey);
    display.drawBox(545, 114, 555, 126, darkGrey);
    images.bombBodyImage = display.captureImage(545, 114, 555, 129);

    display.fillBox(500, 120, 504, 123, lightGrey);
    display.drawBox(500, 120, 504, 123, darkGrey);
    images.bombNeckImage = display.captureImage(500, 120, 504, 123);

    display.fillBox(510, 122, 520, 126, lightGrey);
    display.drawBox(510, 122, 520, 126, darkGrey);
    images.bombTailImage = display.captureImage(510, 120, 520, 126);

    display.drawCircle(38, 353, 3, darkGrey);
    display.floodFill(38, 353, lightGrey, darkGrey);
    images.shellImage = display.captureImage(35, 350, 41, 356);
}

// --- flash, bursts, craters --------------------------------------------------------

namespace {

// The flash's eleven rays; only the colour of the central stroke differs
// between drawing and erasing, so both retrace the same pixels.
void muzzleRays(Display& display, float gunScale, float pivotX, float pivotY, float angle,
                std::string_view centralRay) {
    FigureVariable px(pivotX), py(pivotY), turn(angle);
    FigureVariable scale(float(roundHalfEven(gunScale + 0.1f)));
    FigureVariable turnUp(0.0f), turnDown(0.0f);
    std::string text = figureBuffer();
    std::string down = figureBuffer();

    drawParts(display, text, "BM=", px, ",=", py);
    drawParts(display, text, "TA=", turn, "S=", scale);
    drawFigure(display, centralRay);
    compose(text, "TA=", turnUp, "BR20 NR25 BL20");
    compose(down, "TA=", turnDown, "BR20 NR25 BL20");
    for (int d = 2; d <= 10; d += 2) {
        turnUp = angle + float(d);
        turnDown = angle - float(d);
        drawFigure(display, text);
        drawFigure(display, down);
    }
}

}  // namespace

void drawMuzzleFlash(Display& display, float gunScale, float pivotX, float pivotY, float angle) {
    muzzleRays(display, gunScale, pivotX, pivotY, angle, "BR52 C12 NR25 BL20");
}

void eraseMuzzleFlash(Display& display, float gunScale, float pivotX, float pivotY, float angle) {
    muzzleRays(display, gunScale, pivotX, pivotY, angle, "BR52 C2 NR25 BL20");
}

void drawAirBurst(Display& display, float x, float y, float scale) {
    FigureVariable cx(x), cy(y), scaleVar(scale), turn(0.0f);
    std::string text = figureBuffer();
    drawParts(display, text, "BM=", cx, ",=", cy);
    drawParts(display, text, "S=", scaleVar, " C12 ");
    compose(text, "TA=", turn, "NR25 NL25");
    for (int i = 0; i <= 180; i += 2) {
        turn = float(i);
        drawFigure(display, text);
    }
}

void drawCrater(Display& display, float x, float size) {
    // Box corners on an ellipse of half-axes 9u and 3.6u around the ground line.
    const float u = 5.0f * size / 9.0f;
    for (int j = 1; j <= 8; ++j) {
        const float w = u * std::sqrt(float((9 + j) * (9 - j)));
        const float h = u * 0.4f * float(j);
        display.fillBox(x - w, groundLine - h, x + w, groundLine + h, craterColour);
    }
}

void drawGroundBurst(Display& display, float x, float size) {
    drawCrater(display, x, size);

    FigureVariable cx(x), cy(groundLine), scaleVar(size), left(0.0f), right(0.0f);
    std::string text = figureBuffer();
    std::string rightRay = figureBuffer();
    drawParts(display, text, "BM=", cx, ",=", cy, " S=", scaleVar);
    drawFigure(display, "A0 C12 NU25");
    compose(text, "TA=", left, "NU25");
    compose(rightRay, "TA=", right, "NU25");
    for (int k = 2; k <= 80; k += 2) {
        left = float(k);
        right = float(-k);
        drawFigure(display, text);
        drawFigure(display, rightRay);
    }
}

// --- backdrop ----------------------------------------------------------------------

void setScenePalette(Display& display) {
    // Palette values: 65536 * blue + 256 * green + red, each component 0-63.
    constexpr long fullBlueValue = 65536L * 63;
    constexpr long blackValue = 0;
    display.setPaletteEntry(black, fullBlueValue);
    display.setPaletteEntry(blue, blackValue);
}

void drawHouse(Display& display, float x, float y, float colour) {
    // Houses lower on the screen are nearer and so larger.
    const float k = (y - 270.0f) / 30.0f;
    const int c = roundHalfEven(colour);

    display.fillBox(x, y, x + 4.0f * k, y - 6.0f * k, c);
    display.drawBox(x, y, x + 4.0f * k, y - 6.0f * k, darkGrey);

    display.drawLine(x, y - 6.0f * k, x + 2.0f * k, y - 7.0f * k, darkGrey);
    display.drawLine(x + 2.0f * k, y - 7.0f * k, x + 4.0f * k, y - 6.0f * k, darkGrey);
    display.floodFill(x + 2.0f * k, y - 6.5f * k, c, darkGrey);

    // Three storeys of two windows, bottom up.
    struct Storey {
        float bottom, top;
    };
    for (Storey storey : {Storey{0.8f, 1.8f}, Storey{2.5f, 3.5f}, Storey{4.2f, 5.2f}}) {
        display.fillBox(x + 0.6f * k, y - storey.bottom * k, x + 1.6f * k, y - storey.top * k, darkGrey);
        display.fillBox(x + 2.4f * k, y - storey.bottom * k, x + 3.4f * k, y - storey.top * k, darkGrey);
    }
}

void drawMountain(Display& display, float peakX, float peakY, float scale) {
    FigureVariable px(peakX), py(peakY), scaleVar(scale);
    std::string text = figureBuffer();

    drawParts(display, text, "BM=", px, ",=", py, " S=", scaleVar);
    drawFigure(display, "C8 TA40 ND100 TA-35 ND90 TA5 ND65 TA-15 ND60 TA20 ND55");
    drawFigure(display, "TA40 D40 L15 H8 BR5 P15,8 BR10 P15,8");
    drawParts(display, text, "BM=", px, ",=", py);
    drawFigure(display, "C8 TA-35 D45 R17 E12 BL5 P15,8 BL15 P15,8");
    drawParts(display, text, "BM=", px, ",=", py);
    drawFigure(display, "C8 TA40 D95 L5 H10 G5 H10 L10 H20 L5 H8 U5 L2 U15 L5");
    drawParts(display, text, "BM=", px, ",=", py);
    drawFigure(display, "TA-35 D85 R11 BU20 P6,8");
}

void drawBackdrop(Display& display) {
    display.fillBox(-10, -10, 650, 300, brightCyan);
    display.fillBox(-10, 300, 650, 490, green);

    // The road narrows in perspective towards the horizon.
    display.drawLine(200, 480, 400, 300, blue);
    display.drawLine(300, 480, 420, 300, blue);
    display.drawLine(400, 300, 420, 300, blue);
    display.drawLine(200, 480, 300, 480, blue);
    display.floodFill(300, 460, darkGrey, blue);
    display.drawLine(248, 480, 410, 300, lightGrey);
    display.drawLine(252, 480, 410, 300, lightGrey);
    display.drawLine(204, 480, 390, 309, lightGrey);
    display.drawLine(296, 480, 413, 310, lightGrey);

    // Far houses first, so the nearer ones stand in front.
    drawHouse(display, 530, 380, brown);
    drawHouse(display, 570, 390, white);
    drawHouse(display, 480, 400, brown);
    drawHouse(display, 500, 410, yellow);
    drawHouse(display, 460, 450, brown);
    drawHouse(display, 530, 450, brown);
    drawHouse(display, 480, 460, yellow);
    drawHouse(display, 570, 460, yellow);

    drawMountain(display, 260, 240, 4);
    drawMountain(display, 100, 180, 8);
    drawMountain(display, 600, 220, 6);

    display.setTextColor(white);
    // The key lines over the sky, each on its row up to the screen's edge.
    printInBox(display, screenText(Message::sceneKeys), sceneKeysBox);
    printInBox(display, screenText(Message::sceneFireKey), sceneFireKeyBox);
    display.printText("", true);  // the cursor on the row below, where the demonstration expects it
}

}  // namespace mishen
