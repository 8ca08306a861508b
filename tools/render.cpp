// mishen_render: runs one screen on the headless platform with scripted keys
// and writes the picture it shows while it waits as a PNG, in the exact
// palette colours (each 6-bit component as v * 255 / 63).
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "demo/DemoState.h"
#include "demo/Demonstration.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "display/ProgramStop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/present/Rgb.h"
#include "screens/Screens.h"
#include "shell/Shell.h"

namespace {

using namespace mishen;

constexpr const char* usage =
    "usage: mishen_render SCREEN OUT.png [--at SECONDS]\n"
    "  SCREEN: title, menu, full, short, solution, exit, demo\n"
    "  --at SECONDS  for demo: the moment of the run to show (default 24)";

// Thrown once the picture is written, to leave the screen.
struct Captured {};

// Writes the raster as a 4-bit indexed PNG whose palette holds the 16 colours
// as shown. libpng reports errors by longjmp, so nothing here has a destructor.
bool writePng(const char* path, const Display& display) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, screenWidth, screenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        const Rgb6& entry = display.palette()[std::size_t(i)];
        colours[i] = png_color{to8Bit(entry.r), to8Bit(entry.g), to8Bit(entry.b)};
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    png_set_packing(png);  // one attribute per byte in, two per byte in the file
    for (int y = 0; y < screenHeight; ++y) png_write_row(png, display.row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// The headless platform, with a hook for the first wait of a second or more:
// the title screen's quiet wait after its stars.
class RenderPlatform : public HeadlessPlatform {
public:
    std::function<void()> onLongWait;

    void wait(double seconds) override {
        if (seconds >= 1.0 && onLongWait) std::exchange(onLongWait, nullptr)();
        HeadlessPlatform::wait(seconds);
    }
};

struct Renderer {
    RenderPlatform platform;
    Display display;
    Keyboard keyboard{display, platform};
    DemoState demo;
    const char* out;

    explicit Renderer(const char* path) : out(path) {
        // As the program start and the title screen leave things for the menu.
        initDemoState(demo);
        display.setGraphicsMode();
    }

    [[noreturn]] void capture() {
        if (!writePng(out, display)) {
            std::fprintf(stderr, "mishen_render: cannot write %s\n", out);
            std::exit(1);
        }
        throw Captured{};
    }

    // Runs the screen; true when its picture was written.
    bool render(std::string_view screen, double demoSeconds) {
        const auto shoot = [this] { capture(); };
        try {
            if (screen == "title") {
                platform.onLongWait = shoot;
                showTitleScreen(display, keyboard, demo);
            } else if (screen == "menu") {
                platform.then(shoot);
                runMainMenu(display, keyboard, demo);
            } else if (screen == "full") {
                platform.then(shoot);
                showFullStatement(display, keyboard);
            } else if (screen == "short") {
                platform.then(shoot);
                showShortStatement(display, keyboard);
            } else if (screen == "solution") {
                platform.then(shoot);
                showSolution(display, keyboard);
            } else if (screen == "exit") {
                platform.then(shoot);
                confirmExit(display, keyboard);
            } else if (screen == "demo") {
                platform.after(demoSeconds).then(shoot);
                runDemonstration(display, keyboard, demo);
            }
        } catch (const Captured&) {
            return true;
        }
        std::fprintf(stderr, "mishen_render: the screen ended before it waited\n");
        return false;
    }
};

bool knownScreen(std::string_view s) {
    return s == "title" || s == "menu" || s == "full" || s == "short" || s == "solution" || s == "exit" ||
           s == "demo";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::puts(usage);
        return 0;
    }
    double demoSeconds = 24;
    if (argc == 5 && std::string_view(argv[3]) == "--at") {
        char* end = nullptr;
        demoSeconds = std::strtod(argv[4], &end);
        if (end == argv[4] || *end != '\0' || !(demoSeconds >= 0 && demoSeconds < 3600)) argc = 0;
    } else if (argc != 3) {
        argc = 0;
    }
    if (argc == 0 || !knownScreen(argv[1])) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    try {
        Renderer renderer(argv[2]);
        return renderer.render(argv[1], demoSeconds) ? 0 : 1;
    } catch (const ScriptExhausted& e) {
        std::fprintf(stderr, "mishen_render: %s\n", e.what());
    } catch (const ProgramStop& e) {
        std::fprintf(stderr, "mishen_render: the screen stopped: %s\n", e.what());
    } catch (const ProgramEnd&) {
        std::fprintf(stderr, "mishen_render: the program ended before the screen waited\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mishen_render: %s\n", e.what());
    }
    return 1;
}
