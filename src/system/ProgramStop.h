// How the program leaves its screens: a programming error that stops it with a
// message, or the normal end with an exit status.
#pragma once

#include <stdexcept>

namespace mishen {

inline constexpr const char* illegalFunctionCall = "Illegal function call";
inline constexpr const char* outOfMemory = "Out of memory";

// A programming error (bad argument, no working space). The program shows the
// message, waits for a key and ends with status 1.
class ProgramStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program ends normally (the exit confirmation, the window closed).
struct ProgramEnd {
    int status = 0;
};

[[noreturn]] inline void stopProgram(const char* message) { throw ProgramStop(message); }

}  // namespace mishen
