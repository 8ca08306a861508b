// A programming error that stops the program with a message. The program's
// normal end is no exception: its task returns the exit status.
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

[[noreturn]] inline void stopProgram(const char* message) { throw ProgramStop(message); }

}  // namespace mishen
