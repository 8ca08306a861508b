// Standard error into a temporary file and back.
#include "HeldBackErrors.h"

#include <cstring>
#include <string_view>

#include "display/Printable.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace mishen {
namespace {

// More than any library prints while a window opens.
constexpr std::size_t heldBackLimit = 64 * 1024;
// Eight characters, the final space included, so a line that begins "mishen:" with no space after
// it counts as a library's.
constexpr std::string_view ownPrefix = "mishen: ";

}  // namespace

// If any step fails, held_ stays or becomes null and standard error is left alone; release() then
// has only its own line to print.
HeldBackErrors::HeldBackErrors() {
#ifndef _WIN32
    // Whatever was buffered before this point goes out to the real standard error, not into the
    // file.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (!held_) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        saved_ = -1;
        std::fclose(held_);
        held_ = nullptr;
    }
#endif
}

HeldBackErrors::~HeldBackErrors() { release(); }

void HeldBackErrors::release(const std::string& ownLine) {
    std::string text;
#ifndef _WIN32
    if (held_) {
        // Text still buffered must reach the file before the descriptor is switched back.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
        // The redirected writes left the file's position at their end, so reading starts over from
        // the top.
        std::rewind(held_);
        char buffer[4096];
        std::size_t n = 0;
        // The limit is tested before each read: 16 full buffers of 4096 make 65536, and the rest
        // is dropped.
        while (text.size() < heldBackLimit && (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0)
            text.append(buffer, n);
        std::fclose(held_);
        held_ = nullptr;
    }
#endif
    if (!ownLine.empty()) std::fprintf(stderr, "%s\n", ownLine.c_str());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        // A last line without a newline puts start one past the size, which ends the loop.
        start = end + 1;
        if (line.empty()) continue;
        if (line.compare(0, ownPrefix.size(), ownPrefix) == 0)
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        else  // what the libraries print may echo the environment: shown as the terminal takes it
            std::fprintf(stderr, "mishen: from the system's libraries: %s\n", printableText(line).c_str());
    }
}

}  // namespace mishen
