// Which picture a window holds, by the display's revision: presenting skips a
// picture the window already shows, and sends the whole of it once the window
// has lost what it held.
#pragma once

#include <cstdint>

#include "display/Display.h"

namespace mishen {

class ShownPicture {
public:
    // Whether the window holds the display's picture as it is now.
    bool holds(const Display& display) const { return valid_ && display.revision() == revision_; }
    // Whether the window holds a picture known to it at all.
    bool valid() const { return valid_; }
    void note(const Display& display) {
        revision_ = display.revision();
        valid_ = true;
    }
    void forget() { valid_ = false; }

private:
    std::uint64_t revision_ = 0;
    bool valid_ = false;
};

}  // namespace mishen
