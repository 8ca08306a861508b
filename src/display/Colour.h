// A colour as a drawing operation takes it: a palette attribute, the
// foreground colour (the operation names none), or no colour at all (a
// viewport without fill or border, a fill whose border is its own colour).
// Each meaning its own value: no number stands for two of them.
#pragma once

#include <cstdint>

namespace mishen {

class Colour {
public:
    // A palette attribute: 0-15; more is taken as 15, a negative one is a
    // programming error where it is drawn with. From the attributes' names.
    constexpr Colour(int attribute) : kind_(Kind::attribute), attribute_(attribute) {}  // NOLINT: implicit

    static constexpr Colour foreground() { return Colour(Kind::foreground); }
    static constexpr Colour none() { return Colour(Kind::none); }

    constexpr bool isAttribute() const { return kind_ == Kind::attribute; }
    constexpr bool isForeground() const { return kind_ == Kind::foreground; }
    constexpr bool isNone() const { return kind_ == Kind::none; }
    // The attribute, for a colour that is one.
    constexpr int attribute() const { return attribute_; }
    constexpr bool operator==(const Colour&) const = default;

private:
    enum class Kind : std::uint8_t { attribute, foreground, none };
    constexpr explicit Colour(Kind kind) : kind_(kind), attribute_(0) {}

    Kind kind_;
    int attribute_;
};

}  // namespace mishen
