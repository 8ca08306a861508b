// The figure command language: the interpreter that walks a figure string in
// place and drives the display's pen, and the registry that lets a value
// reference name a live program variable and nothing else.
#include "figures/Figure.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "display/Display.h"
#include "figures/Angles.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

constexpr unsigned char typeInt16 = 2;
constexpr unsigned char typeSingle = 4;
constexpr unsigned char firstBadType = 9;

// Live variables by handle. Both kinds share one handle space, so a reference
// whose type code does not match its handle's variable names nothing. A freed
// handle is handed out again before the table grows. One thread only.
class Registry {
public:
    std::uint16_t add(const void* variable, unsigned char type) {
        if (!freeHandles_.empty()) {
            std::uint16_t handle = freeHandles_.back();
            freeHandles_.pop_back();
            slots_[handle] = {variable, type};
            return handle;
        }
        if (slots_.size() > 0xFFFF) stopProgram(outOfMemory);  // every 16-bit handle is taken
        slots_.push_back({variable, type});
        return static_cast<std::uint16_t>(slots_.size() - 1);
    }

    void remove(std::uint16_t handle) {
        slots_[handle] = {};
        freeHandles_.push_back(handle);
    }

    // The live variable of that type under the handle, or null.
    const void* find(std::uint16_t handle, unsigned char type) const {
        if (handle >= slots_.size() || slots_[handle].type != type) return nullptr;
        return slots_[handle].variable;
    }

private:
    struct Slot {
        const void* variable = nullptr;
        unsigned char type = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint16_t> freeHandles_;
};

// A function-local static: a variable with static storage may be built before
// any other code runs, and is then destroyed before its registry is.
Registry& registry() {
    static Registry table;
    return table;
}

std::string encodeReference(unsigned char type, std::uint16_t handle) {
    std::string ref(3, '\0');
    ref[0] = static_cast<char>(type);
    ref[1] = static_cast<char>(handle & 0xFF);
    ref[2] = static_cast<char>(handle >> 8);
    return ref;
}

// The language computes in 16-bit words: conversions to int16 wrap.
inline std::int16_t word(int value) { return static_cast<std::int16_t>(value); }

// Colour numbers of C and P: low 8 bits, then at most 15.
inline int colourNumber(std::int16_t n) {
    int c = static_cast<std::uint16_t>(n) & 0xFF;
    return c > 15 ? 15 : c;
}

class Interpreter {
public:
    Interpreter(Display& display, std::string_view text)
        : display_(display), pen_(display.pen()), text_(text) {}

    void run() {
        if (!display_.graphicsActive()) fail();
        pen_.noDraw = false;
        pen_.noMove = false;
        for (;;) {
            skipBlanks();
            if (atEnd()) break;
            command(upper(text_[at_++]));
        }
        pen_.noDraw = false;
        pen_.noMove = false;
    }

private:
    [[noreturn]] static void fail() { stopProgram(illegalFunctionCall); }

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    bool atEnd() const { return at_ == text_.size(); }
    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    }
    // Skips blanks; true when the string ends or a letter stands next.
    bool noNumberFollows() {
        skipBlanks();
        return atEnd() || isLetter(text_[at_]);
    }

    void command(char c) {
        switch (c) {
            case 'U': {
                std::int16_t n = moveLength();
                relativeMove(0, word(-n));
                break;
            }
            case 'D': {
                std::int16_t n = moveLength();
                relativeMove(0, n);
                break;
            }
            case 'L': {
                std::int16_t n = moveLength();
                relativeMove(word(-n), 0);
                break;
            }
            case 'R': {
                std::int16_t n = moveLength();
                relativeMove(n, 0);
                break;
            }
            case 'E': {
                std::int16_t n = moveLength();
                relativeMove(n, word(-n));
                break;
            }
            case 'F': {
                std::int16_t n = moveLength();
                relativeMove(n, n);
                break;
            }
            case 'G': {
                std::int16_t n = moveLength();
                relativeMove(word(-n), n);
                break;
            }
            case 'H': {
                std::int16_t n = moveLength();
                relativeMove(word(-n), word(-n));
                break;
            }
            case 'M': move(); break;
            case 'B': pen_.noDraw = true; break;
            case 'N': pen_.noMove = true; break;
            case 'C': pen_.colour = colourNumber(requiredNumber()); break;
            case 'S': {
                std::int16_t n = requiredNumber();
                if (n < 1 || n > 255) fail();
                pen_.scale = static_cast<std::uint8_t>(n);
                break;
            }
            case 'T': {
                skipBlanks();
                if (atEnd() || upper(text_[at_]) != 'A') fail();
                ++at_;
                std::int16_t n = numberAfter();
                if (n < -360 || n > 360) fail();
                turnTo(n < 0 ? n + 360 : n);
                break;
            }
            case 'A': {
                int quarter = static_cast<std::uint16_t>(requiredNumber()) & 0xFF;
                if (quarter > 3) fail();
                turnTo(90 * quarter);
                break;
            }
            case 'P': fill(); break;
            default: fail();
        }
    }

    // --- numbers ---------------------------------------------------------------

    // U D L R E F G H: no number means 1.
    std::int16_t moveLength() { return noNumberFollows() ? 1 : number(); }

    // C S A: the number must be there.
    std::int16_t requiredNumber() {
        if (noNumberFollows()) fail();
        return number();
    }

    // After TA, M, P, a comma or a sign: only the end of the string is missing
    // a number; a letter or other non-digit reads as 0.
    std::int16_t numberAfter() {
        skipBlanks();
        if (atEnd()) fail();
        return number();
    }

    // At a non-blank character of the string.
    std::int16_t number() {
        bool negate = false;
        for (;;) {
            char c = text_[at_];
            if (c == '+') {
                ++at_;
            } else if (c == '-') {
                ++at_;
                negate = !negate;
            } else {
                break;
            }
            skipBlanks();
            if (atEnd()) fail();
        }
        std::int16_t value;
        if (text_[at_] == '=') {
            ++at_;
            value = reference();
        } else {
            value = digits();
        }
        return negate ? word(-value) : value;
    }

    std::int16_t digits() {
        std::uint16_t value = 0;
        int count = 0;
        while (!atEnd()) {
            char c = text_[at_];
            if (isBlank(c)) {
                ++at_;
            } else if (isDigit(c)) {
                if (count == 5) fail();
                value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
                ++count;
                ++at_;
            } else {
                break;
            }
        }
        // A fifth digit is allowed only at the very end of the string.
        if (count == 5 && !atEnd()) fail();
        if (!atEnd() && text_[at_] == ';') ++at_;
        return static_cast<std::int16_t>(value);
    }

    std::int16_t reference() {
        if (text_.size() - at_ < 3) fail();
        auto type = static_cast<unsigned char>(text_[at_]);
        auto handle = static_cast<std::uint16_t>(static_cast<unsigned char>(text_[at_ + 1]) |
                                                 static_cast<unsigned char>(text_[at_ + 2]) << 8);
        at_ += 3;
        if (type >= firstBadType) fail();
        const void* found = registry().find(handle, type);
        if (!found) fail();
        if (type == typeSingle) {
            const auto* variable = static_cast<const FigureVariable*>(found);
            float rounded = std::nearbyint(variable->value());           // ties to even
            if (!(rounded >= -32768.0f && rounded <= 32767.0f)) fail();  // also NaN
            return static_cast<std::int16_t>(rounded);
        }
        return *static_cast<const FigureIntVariable*>(found);
    }

    // --- moves -------------------------------------------------------------------

    void move() {
        skipBlanks();
        if (atEnd()) fail();
        bool relative = text_[at_] == '+' || text_[at_] == '-';
        std::int16_t x = number();
        expectComma();
        std::int16_t y = numberAfter();
        if (relative) {
            relativeMove(x, y);
        } else {
            finishMove(x, y, 128, 128);
        }
    }

    void expectComma() {
        skipBlanks();
        if (atEnd() || text_[at_] != ',') fail();
        ++at_;
    }

    std::int16_t scaled(std::int16_t v) const {
        if (pen_.scale == 0) return v;
        return word(word(v * pen_.scale) / 4);
    }

    // Rotated displacement in 1/256 pixel, rounded ties to even.
    static std::int32_t inFractions(float v) { return static_cast<std::int32_t>(std::nearbyint(v * 256.0f)); }

    void relativeMove(std::int16_t dx, std::int16_t dy) {
        dx = scaled(dx);
        dy = scaled(dy);
        if (!pen_.rotating) {
            finishMove(word(pen_.x + dx), word(pen_.y + dy), pen_.fx, pen_.fy);
            return;
        }
        // One product per statement, so that no build fuses them differently.
        float xc = static_cast<float>(dx) * pen_.cosT;
        float ys = static_cast<float>(dy) * pen_.sinT;
        float yc = static_cast<float>(dy) * pen_.cosT;
        float xs = static_cast<float>(dx) * pen_.sinT;
        std::int32_t vx = inFractions(xc + ys);
        std::int32_t vy = inFractions(yc - xs);
        int fx = pen_.fx + (vx & 0xFF);
        int fy = pen_.fy + (vy & 0xFF);
        int x = pen_.x + (vx >> 8) + (fx >> 8);
        int y = pen_.y + (vy >> 8) + (fy >> 8);
        finishMove(word(x), word(y), static_cast<std::uint8_t>(fx), static_cast<std::uint8_t>(fy));
    }

    void finishMove(std::int16_t x, std::int16_t y, std::uint8_t fx, std::uint8_t fy) {
        if (!pen_.noDraw) display_.plotLine(pen_.x, pen_.y, x, y, pen_.colour);
        if (!pen_.noMove) {
            pen_.x = x;
            pen_.y = y;
            pen_.fx = fx;
            pen_.fy = fy;
        }
        pen_.noDraw = false;
        pen_.noMove = false;
    }

    // The angle in radians is kept wider than a single until cosT and sinT
    // are stored, so cos 90 comes out near 1.2e-8 and cos 120 as -0.5.
    void turnTo(int degrees) {
        double r = static_cast<double>(degrees) * static_cast<double>(figureRadiansPerDegree);
        pen_.turn = degrees;
        pen_.cosT = static_cast<float>(std::cos(r));
        pen_.sinT = static_cast<float>(std::sin(r));
        pen_.rotating = true;
    }

    void fill() {
        int fillColour = colourNumber(numberAfter());
        expectComma();
        int borderColour = colourNumber(numberAfter());
        pen_.colour = fillColour;
        if (display_.viewport().contains(pen_.x, pen_.y))
            display_.fillRegion(pen_.x, pen_.y, fillColour, borderColour);
    }

    Display& display_;
    FigurePen& pen_;
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

FigureVariable::FigureVariable(float value) : value_(value), handle_(registry().add(this, typeSingle)) {}
FigureVariable::~FigureVariable() { registry().remove(handle_); }

FigureIntVariable::FigureIntVariable(std::int16_t value)
    : value_(value), handle_(registry().add(this, typeInt16)) {}
FigureIntVariable::~FigureIntVariable() { registry().remove(handle_); }

std::string makeValueRef(const FigureVariable& variable) {
    return encodeReference(typeSingle, variable.handle());
}
std::string makeValueRef(const FigureIntVariable& variable) {
    return encodeReference(typeInt16, variable.handle());
}

void drawFigure(Display& display, std::string_view figure) { Interpreter(display, figure).run(); }

}  // namespace mishen
