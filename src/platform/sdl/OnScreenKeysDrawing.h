// How the on-screen keys look: their strip drawn as colour attributes of the
// standard palette, for the presenter to put beside the picture. Free of SDL,
// like the keys themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/WindowLayout.h"

namespace mishen {

// Draws the keys' strip as colour attributes (one byte a pixel, the strip's
// width a row), each label in the program's own 8 x 16 font; the held key
// shown pressed, and «Пауза» while the lesson is paused.
void drawKeys(const KeysPlace& place, std::optional<ScreenKey> held, bool paused,
              std::vector<std::uint8_t>& strip);

}  // namespace mishen
