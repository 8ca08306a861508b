// The error the desktop window reports when SDL cannot give it what it needs.
#pragma once

#include <stdexcept>

namespace mishen {

// The window could not be opened (no display, no video driver ...) or drawn into.
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mishen
