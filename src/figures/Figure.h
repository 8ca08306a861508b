// The figure command language: strings of one-letter commands that move the
// shared pen, draw, turn, scale and fill; numbers may name program variables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mishen {

class Display;

// A single-precision variable that figure strings can name through a value
// reference. It is registered while it exists, so a reference can never reach
// memory that is not a live variable.
class FigureVariable {
public:
    explicit FigureVariable(float value = 0.0f);
    ~FigureVariable();
    FigureVariable(const FigureVariable&) = delete;
    FigureVariable& operator=(const FigureVariable&) = delete;

    FigureVariable& operator=(float value) {
        value_ = value;
        return *this;
    }
    operator float() const { return value_; }
    float value() const { return value_; }
    std::uint16_t handle() const { return handle_; }

private:
    float value_;
    std::uint16_t handle_;
};

// A 16-bit integer variable, read through type code 2.
class FigureIntVariable {
public:
    explicit FigureIntVariable(std::int16_t value = 0);
    ~FigureIntVariable();
    FigureIntVariable(const FigureIntVariable&) = delete;
    FigureIntVariable& operator=(const FigureIntVariable&) = delete;

    FigureIntVariable& operator=(std::int16_t value) {
        value_ = value;
        return *this;
    }
    operator std::int16_t() const { return value_; }
    std::uint16_t handle() const { return handle_; }

private:
    std::int16_t value_;
    std::uint16_t handle_;
};

// The three bytes that follow "=" in a figure string: type code, then the
// handle, little-endian.
std::string makeValueRef(const FigureVariable& variable);
std::string makeValueRef(const FigureIntVariable& variable);

// Interprets one figure string against the display's pen. Errors stop the
// program with "Illegal function call" (or "Out of memory" from a fill).
void drawFigure(Display& display, std::string_view figure);

}  // namespace mishen
