// Reads a settings file with libinih as the builds link it and prints its
// entries as "N: section.key=value" lines (N its line), then "line N" for
// the first bad one (status 1): the packages' check runs it to see that
// every build has the reader (the Linux package's without a libinih of the
// system's, the Windows programs' without a DLL).
#include <ini.h>

#include <cstdio>

namespace {

int printEntry(void* /*user*/, const char* section, const char* name, const char* value, int line) {
    std::printf("%d: %s%s%s=%s\n", line, section, *section ? "." : "", name, value);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mishen_inih_check FILE\n");
        return 2;
    }
    const int bad = ini_parse(argv[1], printEntry, nullptr);
    if (bad < 0) {
        std::fprintf(stderr, "mishen_inih_check: cannot read %s\n", argv[1]);
        return 2;
    }
    if (bad > 0) {
        std::printf("line %d\n", bad);
        return 1;
    }
    return 0;
}
