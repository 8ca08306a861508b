// The desktop window's icon, as the program hands it to the window.
#pragma once

#include <cstdint>
#include <vector>

namespace mishen {

// The window's icon: size x size pixels, 0xAARRGGBB, rows top to bottom.
struct WindowIcon {
    int size = 0;  // 0: none
    std::vector<std::uint32_t> pixels;
};

}  // namespace mishen
