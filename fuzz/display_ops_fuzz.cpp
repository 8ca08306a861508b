// Fuzz target for the display: a byte-coded sequence of its operations with
// arbitrary arguments, on one display that is reset for every input. An
// argument no screen would pass must end in the program's error stop ("Illegal
// function call", "Out of memory"); anything else that leaves an operation
// aborts. After each operation the state must be in range (colours 0-15, text
// cursor on the grid, viewport on the screen, palette components 0-63), an
// operation that clips to the viewport must leave every pixel outside it as it
// was, and at the end every pixel must hold a colour 0-15.
//
// Input: operations until the end. Each starts with a code byte: its low five
// bits choose the operation (see run(), taken modulo their number), its high
// three bits the style of the arguments:
//   real numbers  0-2: a 16-bit integer; 3: a 16-bit integer / 16 (fractions);
//                 4: a signed byte; 5: a 16-bit integer * 64 (far off the
//                 screen); 6: a raw single (NaN, infinities, huge); 7: one byte
//                 choosing from the table of edge values below
//   integers      6-7: 32-bit; otherwise 16-bit
//   colours       6-7: 32-bit; otherwise a signed byte (-1 is "the foreground",
//                 -2 "no colour")
//   counts        6-7: 16-bit; otherwise a signed byte
//   line break    bit 0 of the style, for the text operations
// Numbers are little-endian; missing bytes read as 0.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "display/Display.h"
#include "system/ProgramStop.h"

namespace {

using namespace mishen;

// Turns the input bytes into calls on one Display and checks the display around each of them.
// LLVMFuzzerTestOneInput resets the display, lends it and a raster-sized shadow buffer to a
// Session, calls step() until the reader is empty, then finish(). In a step, keepOutside() copies
// the raster if needed, run() decodes arguments through Arguments and performs one operation, and
// the Reach it returns says whether the pixels outside the viewport are compared with the copy or
// the copy is dropped. The copy must come before the operation, or a stray pixel would be in both
// rasters.
constexpr const char* target = "display-ops";
constexpr std::size_t rasterSize = std::size_t(screenWidth) * screenHeight;
constexpr float inf = std::numeric_limits<float>::infinity();

// Values where rounding or conversion changes behaviour: halves, the screen edges and the 16-bit
// limits. 8388608 (2^23) is where floats stop holding fractions, 16777217 is not representable and
// becomes 16777216, 2147483648 is the first value above a 32-bit int, and -2147483904 is the next
// float below its minimum. The multiples of pi suit the arc angles. A byte picks an entry modulo
// the table's length, so adding or moving entries changes what existing inputs mean.
const float edgeValues[] = {
    0.0f,
    -0.0f,
    0.5f,
    -0.5f,
    1.5f,
    2.5f,
    -1.0f,
    1.0f,
    319.5f,
    320.5f,
    639.0f,
    639.5f,
    640.0f,
    479.0f,
    479.5f,
    480.0f,
    -640.0f,
    -480.0f,
    32767.0f,
    -32768.0f,
    65536.0f,
    4194303.5f,
    4194304.0f,
    8388608.0f,
    16777215.0f,
    16777216.0f,
    16777217.0f,
    2147483648.0f,
    -2147483904.0f,
    1e10f,
    -1e10f,
    1e30f,
    std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(),
    inf,
    -inf,
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::denorm_min(),
    1e-30f,
    0.999999f,
    1.000001f,
    6.2831855f,
    -6.2831855f,
    3.1415927f,
    1.5707964f,
    12.566371f,
    1000.0f,
    1e-7f,
};

class Arguments {
public:
    Arguments(fuzz::Reader& in, unsigned style) : in_(in), style_(style) {}

    float real() {
        switch (style_) {
            case 3: return float(in_.int16()) / 16.0f;
            case 4: return float(in_.signedByte());
            case 5: return float(in_.int16()) * 64.0f;
            case 6: return in_.single();
            case 7: return edgeValues[in_.byte() % std::size(edgeValues)];
            default: return float(in_.int16());
        }
    }
    int integer() { return wide() ? in_.int32() : in_.int16(); }
    // A number for the operations that take a palette attribute as a number.
    int attribute() { return wide() ? in_.int32() : in_.signedByte(); }
    // A colour argument: -1 the foreground colour, -2 no colour, else an attribute.
    Colour colour() {
        const int v = attribute();
        return v == -1 ? Colour::foreground() : v == -2 ? Colour::none() : Colour(v);
    }
    int count() { return wide() ? in_.int16() : in_.signedByte(); }
    long longInteger() { return wide() ? long(in_.int64()) : long(in_.int32()); }
    bool lineBreak() const { return (style_ & 1) != 0; }
    fuzz::Reader& input() { return in_; }

private:
    bool wide() const { return style_ >= 6; }
    fuzz::Reader& in_;
    unsigned style_;
};

// Whether an operation may draw outside the viewport.
enum class Reach { viewport, anywhere, nowhere };

class Session {
public:
    Session(Display& display, std::vector<std::uint8_t>& shadow) : d_(display), shadow_(shadow) {}

    // For example, code 0xE9 splits into style 7 and operation 9, a setPixel with edge values. Low
    // bits 27 to 31 wrap round to operations 0 to 4.
    void step(fuzz::Reader& in) {
        const std::uint8_t code = in.byte();
        Arguments a(in, code >> 5);
        const unsigned op = (code & 0x1F) % operationCount;
        keepOutside();
        const Reach reach = run(op, a);
        // Reach::nowhere leaves the copy valid. If such an operation did draw outside the
        // viewport, the next viewport operation's comparison would find it and report its own
        // number, not the culprit's.
        if (reach == Reach::viewport)
            checkOutside(op);
        else if (reach == Reach::anywhere)
            shadowValid_ = false;
        checkState(op);
    }

    // Runs once per input, so a bad pixel is reported without the operation that wrote it, and one
    // painted over before the end goes unnoticed.
    MISHEN_FUZZ_UNSTEERED void finish() const {
        if (!fuzz::allColours(d_.pixels(), rasterSize))
            fuzz::failure(target, "raster", "a pixel above colour 15");
    }

private:
    // Must equal the number of cases in run(), which are 0 to 26. A new case stays unreachable
    // until this is raised, and raising it changes the codes that used to wrap round. Five code
    // bits allow 32 at most.
    static constexpr unsigned operationCount = 27;

    template <class Operation>
    void checked(Operation operation) {
        fuzz::stopsOrReturns(target, operation);
    }

    Reach run(unsigned op, Arguments& a) {
        switch (op) {
            case 0: d_.setGraphicsMode(); return Reach::anywhere;
            case 1: d_.clearScreen(); return Reach::viewport;
            case 2: d_.reset(); return Reach::anywhere;
            case 3: {
                const int row = a.integer(), column = a.integer();
                checked([&] { d_.setTextPosition(row, column); });
                return Reach::nowhere;
            }
            case 4: {
                const int colour = a.attribute();
                checked([&] { d_.setTextColor(colour); });
                return Reach::nowhere;
            }
            case 5: {
                const std::string_view text = a.input().bytes(a.input().byte());
                checked([&] { d_.printText(text, a.lineBreak()); });
                return Reach::anywhere;
            }
            case 6: {
                const int value = a.input().int32();
                checked([&] { d_.printInteger(value, a.lineBreak()); });
                return Reach::anywhere;
            }
            case 7: {
                const std::uint8_t which = a.input().byte();
                const std::string_view picture = which == 0   ? std::string_view("+##.#")
                                                 : which == 1 ? std::string_view("L = #### m")
                                                              : a.input().bytes(which % 16);
                const float value = a.real();
                checked([&] { d_.printFormatted(picture, value, a.lineBreak()); });
                return Reach::anywhere;
            }
            case 8: {
                // The work grows with the count: a signed byte, in styles 6-7 16 bits.
                const int n = a.count();
                checked([&] { d_.printSpaces(n); });
                return Reach::anywhere;
            }
            case 9: {
                const float x = a.real(), y = a.real();
                const Colour colour = a.colour();
                checked([&] { d_.setPixel(x, y, colour); });
                return Reach::viewport;
            }
            case 10: {
                const float x1 = a.real(), y1 = a.real(), x2 = a.real(), y2 = a.real();
                const Colour colour = a.colour();
                const std::uint16_t mask = a.input().word();
                checked([&] { d_.drawLine(x1, y1, x2, y2, colour, mask); });
                return Reach::viewport;
            }
            case 11:
            case 12: {
                const float x1 = a.real(), y1 = a.real(), x2 = a.real(), y2 = a.real();
                const Colour colour = a.colour();
                checked([&] {
                    if (op == 11)
                        d_.drawBox(x1, y1, x2, y2, colour);
                    else
                        d_.fillBox(x1, y1, x2, y2, colour);
                });
                return Reach::viewport;
            }
            case 13: {
                const float x = a.real(), y = a.real(), radius = a.real();
                const Colour colour = a.colour();
                const float aspect = a.real();
                checked([&] { d_.drawCircle(x, y, radius, colour, aspect); });
                return Reach::viewport;
            }
            case 14: {
                const float x = a.real(), y = a.real(), radius = a.real();
                const Colour colour = a.colour();
                const ArcAngles arc{a.real(), a.real()};
                const float aspect = a.real();
                checked([&] { d_.drawCircle(x, y, radius, colour, arc, aspect); });
                return Reach::viewport;
            }
            case 15: {
                const float x = a.real(), y = a.real();
                const Colour fill = a.colour(), border = a.colour();
                checked([&] { d_.floodFill(x, y, fill, border); });
                return Reach::viewport;
            }
            case 16: {
                const float x1 = a.real(), y1 = a.real(), x2 = a.real(), y2 = a.real();
                Image& slot = images_[a.input().byte() % images_.size()];
                checked([&] { slot = d_.captureImage(x1, y1, x2, y2); });
                return Reach::nowhere;
            }
            case 17: {
                const float x = a.real(), y = a.real();
                const Image& image = images_[a.input().byte() % images_.size()];
                const PutMode mode = a.lineBreak() ? PutMode::exclusiveOr : PutMode::replace;
                checked([&] { d_.putImage(x, y, image, mode); });
                return Reach::viewport;
            }
            case 18: {
                // An image made up here: any size, any pixel count, any bytes.
                const float x = a.real(), y = a.real();
                Image image;
                image.width = a.integer();
                image.height = a.integer();
                const std::uint8_t shape = a.input().byte();
                const long long area = static_cast<long long>(image.width) * image.height;
                const std::size_t count =
                    (shape & 1) && area > 0 && area <= 65536 ? std::size_t(area) : a.input().word();
                const std::string_view bytes = a.input().bytes(shape >> 1);
                image.pixels.assign(count, 0);
                for (std::size_t i = 0; i < count && !bytes.empty(); ++i)
                    image.pixels[i] = std::uint8_t(bytes[i % bytes.size()]);
                const PutMode mode = a.lineBreak() ? PutMode::exclusiveOr : PutMode::replace;
                checked([&] { d_.putImage(x, y, image, mode); });
                return Reach::viewport;
            }
            case 19: {
                const int attribute = a.attribute();
                const long value = a.longInteger();
                checked([&] { d_.setPaletteEntry(attribute, value); });
                return Reach::nowhere;
            }
            case 20: d_.resetPalette(); return Reach::nowhere;
            case 21: {
                const float x1 = a.real(), y1 = a.real(), x2 = a.real(), y2 = a.real();
                checked([&] { d_.setWindow(x1, y1, x2, y2); });
                return Reach::nowhere;
            }
            case 22: {
                const int x1 = a.integer(), y1 = a.integer(), x2 = a.integer(), y2 = a.integer();
                const Colour fill = a.colour(), border = a.colour();
                const std::uint8_t given = a.input().byte();
                checked([&] {
                    d_.setViewport(x1, y1, x2, y2, given & 1 ? fill : Colour::none(),
                                   given & 2 ? border : Colour::none());
                });
                shadowValid_ = false;
                return Reach::anywhere;
            }
            case 23:
                d_.resetViewport();
                shadowValid_ = false;
                return Reach::nowhere;
            case 24: {
                const int x1 = a.integer(), y1 = a.integer(), x2 = a.integer(), y2 = a.integer();
                const int colour = a.attribute();
                const std::uint16_t mask = a.input().word();
                checked([&] { d_.plotLine(x1, y1, x2, y2, colour, mask); });
                return Reach::viewport;
            }
            case 25: {
                const int x = a.integer(), y = a.integer();
                const int fill = a.attribute(), border = a.attribute();
                checked([&] { d_.fillRegion(x, y, fill, border); });
                return Reach::viewport;
            }
            case 26: d_.resetFigurePen(); return Reach::nowhere;
        }
        return Reach::nowhere;
    }

    MISHEN_FUZZ_UNSTEERED bool fullViewport() const {
        const ClipRect& v = d_.viewport();
        return v.x1 == 0 && v.y1 == 0 && v.x2 == screenWidth - 1 && v.y2 == screenHeight - 1;
    }

    // A copy of the raster to compare the outside of the viewport with, taken
    // again only after an operation that may draw anywhere.
    MISHEN_FUZZ_UNSTEERED void keepOutside() {
        // With a full viewport nothing lies outside, so no copy is needed. A valid copy may differ
        // from the raster inside the viewport, which is never compared.
        if (shadowValid_ || fullViewport()) return;
        std::memcpy(shadow_.data(), d_.pixels(), rasterSize);
        shadowValid_ = true;
    }

    // Bounds are inclusive. For columns 100 to 199, a row inside the viewport compares pixels 0 to
    // 99 and then from 200 to the end; a viewport touching the right edge makes the second length
    // 0. The bounds serve as offsets here, and checkState() has tested them in the step that set
    // them.
    MISHEN_FUZZ_UNSTEERED void checkOutside(unsigned op) const {
        if (fullViewport()) return;
        const ClipRect& v = d_.viewport();
        for (int y = 0; y < screenHeight; ++y) {
            const std::uint8_t* now = d_.row(y);
            const std::uint8_t* was = shadow_.data() + std::size_t(y) * screenWidth;
            const bool kept = y < v.y1 || y > v.y2 ? fuzz::same(now, was, screenWidth)
                                                   : fuzz::same(now, was, std::size_t(v.x1)) &&
                                                         fuzz::same(now + v.x2 + 1, was + v.x2 + 1,
                                                                    std::size_t(screenWidth - 1 - v.x2));
            if (!kept) {
                std::fprintf(
                    stderr,
                    "display-ops fuzz: operation %u drew in row %d outside the viewport (%d,%d)-(%d,%d)\n",
                    op, y, v.x1, v.y1, v.x2, v.y2);
                std::abort();
            }
        }
    }

    MISHEN_FUZZ_UNSTEERED void checkState(unsigned op) const {
        auto bad = [op](const char* what) {
            std::fprintf(stderr, "display-ops fuzz: after operation %u: %s\n", op, what);
            std::abort();
        };
        if (d_.drawingColour() < 0 || d_.drawingColour() > 15) bad("drawing colour outside 0-15");
        if (d_.foregroundColour() < 0 || d_.foregroundColour() > 15) bad("text colour outside 0-15");
        if (d_.textRow() < 1 || d_.textRow() > textRows) bad("text row off the grid");
        // The column may stand one past the last, the row may not.
        if (d_.textColumn() < 1 || d_.textColumn() > textColumns + 1) bad("text column off the grid");
        const ClipRect& v = d_.viewport();
        // Equal corners pass, since a viewport one pixel wide or high is valid.
        if (v.x1 < 0 || v.y1 < 0 || v.x2 >= screenWidth || v.y2 >= screenHeight || v.x1 > v.x2 || v.y1 > v.y2)
            bad("viewport off the screen");
        for (const Rgb6& entry : d_.palette())
            if (entry.r > 63 || entry.g > 63 || entry.b > 63) bad("palette component above 63");
    }

    Display& d_;
    std::array<Image, 4> images_;
    std::vector<std::uint8_t>& shadow_;
    // Starts false because the shared buffer may still hold the raster of a previous input.
    bool shadowValid_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Display display;  // made once: a display and its fill space are large
    static std::vector<std::uint8_t> shadow(rasterSize);
    // The display outlives the call, so without this reset a result would depend on earlier inputs
    // and a failure could not be replayed from its input alone.
    display.reset();
    Session session(display, shadow);
    fuzz::Reader in(data, size);
    while (!in.atEnd()) session.step(in);
    session.finish();
    return 0;
}
