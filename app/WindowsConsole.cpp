// Windows only. The program is built as a GUI program, so that starting it
// from Explorer opens no console window; but then its lines (--help,
// --version, error messages) would go nowhere when it is started from a
// console. Before main runs, this attaches the standard streams that have no
// handle of their own to the console of the process that started it, if any.
// Streams redirected to a file or a pipe are left as they are.
#include <windows.h>

#include <cstdio>

namespace {

bool hasOwnHandle(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

struct ParentConsole {
    ParentConsole() {
        const bool output = hasOwnHandle(STD_OUTPUT_HANDLE);
        const bool errors = hasOwnHandle(STD_ERROR_HANDLE);
        if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (!output) std::freopen("CONOUT$", "w", stdout);
        if (!errors) std::freopen("CONOUT$", "w", stderr);
    }
};

// A static object, so that the streams are ready before main prints anything.
const ParentConsole parentConsole;

}  // namespace
