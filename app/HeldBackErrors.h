// Standard error held back while the window opens: SDL and the libraries
// beneath it (Xlib, Wayland's, the graphics drivers') print lines of their own
// there, which would come before the program's and read as if they were its.
// Once released they are passed on after the program's own line, each marked
// with the program's name and whose they are.
#pragma once

#include <cstdio>
#include <string>

namespace mishen {

class HeldBackErrors {
public:
    // Standard error goes into a temporary file from now on (where that can
    // be done; otherwise it is left as it is).
    HeldBackErrors();
    ~HeldBackErrors();
    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;

    // Standard error back as it was, and what was written meanwhile: each
    // line printed after the line given (if any), marked; lines of the
    // program's own ("mishen: ...") as they are.
    void release(const std::string& ownLine = {});

private:
    int saved_ = -1;
    std::FILE* held_ = nullptr;
};

}  // namespace mishen
